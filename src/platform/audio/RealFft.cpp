#include "platform/audio/RealFft.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// exp(-2 pi i k / n), worked out in double so the float tables carry no accumulated error.
void twiddle(long k, long n, float& re, float& im) {
    const double angle = -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
    re = static_cast<float>(std::cos(angle));
    im = static_cast<float>(std::sin(angle));
}

// One pass of a self-sorting (Stockham) radix-4 or radix-2 transform: `n` is the length of the
// sub-transforms this pass splits, `stride` how many of them are interleaved (n * stride = the whole).
struct Pass {
    int radix = 4;
    int n = 0;
    int stride = 0;
    // W_n^p, W_n^2p, W_n^3p for p < n / radix.
    std::vector<float> w1r, w1i, w2r, w2i, w3r, w3i;
};

// Real and imaginary parts live in separate arrays so that every loop below runs over plain
// float arrays and the compiler can turn it into vector code on any target (SSE, NEON).
// The first pass has stride 1, so its vectors run along p, each butterfly writing four neighbours.
[[gnu::always_inline]] inline void radix4FirstPass(const Pass& pass, const float* __restrict xr,
                                                   const float* __restrict xi, float* __restrict yr,
                                                   float* __restrict yi) {
    const int m = pass.n / 4;
    const float *w1r = pass.w1r.data(), *w1i = pass.w1i.data(), *w2r = pass.w2r.data(),
                *w2i = pass.w2i.data(), *w3r = pass.w3r.data(), *w3i = pass.w3i.data();
    for (int p = 0; p < m; ++p) {
        const float ar = xr[p], ai = xi[p], br = xr[p + m], bi = xi[p + m];
        const float cr = xr[p + 2 * m], ci = xi[p + 2 * m], dr = xr[p + 3 * m], di = xi[p + 3 * m];
        const float apcr = ar + cr, apci = ai + ci, amcr = ar - cr, amci = ai - ci;
        const float bpdr = br + dr, bpdi = bi + di, bmdr = br - dr, bmdi = bi - di;
        // (a - c) - i(b - d) and (a - c) + i(b - d)
        const float t1r = amcr + bmdi, t1i = amci - bmdr, t3r = amcr - bmdi, t3i = amci + bmdr;
        const float t2r = apcr - bpdr, t2i = apci - bpdi;
        yr[4 * p] = apcr + bpdr;
        yi[4 * p] = apci + bpdi;
        yr[4 * p + 1] = w1r[p] * t1r - w1i[p] * t1i;
        yi[4 * p + 1] = w1r[p] * t1i + w1i[p] * t1r;
        yr[4 * p + 2] = w2r[p] * t2r - w2i[p] * t2i;
        yi[4 * p + 2] = w2r[p] * t2i + w2i[p] * t2r;
        yr[4 * p + 3] = w3r[p] * t3r - w3i[p] * t3i;
        yi[4 * p + 3] = w3r[p] * t3i + w3i[p] * t3r;
    }
}

// `s` butterflies whose four inputs and four outputs each lie side by side, sharing one set of twiddles.
// Every array is its own (restrict), which lets the loop run on whole vectors.
[[gnu::always_inline]] inline void
butterflies4(std::size_t s, const float* __restrict w, const float* __restrict ar, const float* __restrict ai,
             const float* __restrict br, const float* __restrict bi, const float* __restrict cr,
             const float* __restrict ci, const float* __restrict dr, const float* __restrict di,
             float* __restrict y0r, float* __restrict y0i, float* __restrict y1r, float* __restrict y1i,
             float* __restrict y2r, float* __restrict y2i, float* __restrict y3r, float* __restrict y3i) {
    const float w1r = w[0], w1i = w[1], w2r = w[2], w2i = w[3], w3r = w[4], w3i = w[5];
    for (std::size_t q = 0; q < s; ++q) {
        const float apcr = ar[q] + cr[q], apci = ai[q] + ci[q], amcr = ar[q] - cr[q], amci = ai[q] - ci[q];
        const float bpdr = br[q] + dr[q], bpdi = bi[q] + di[q], bmdr = br[q] - dr[q], bmdi = bi[q] - di[q];
        const float t1r = amcr + bmdi, t1i = amci - bmdr, t3r = amcr - bmdi, t3i = amci + bmdr;
        const float t2r = apcr - bpdr, t2i = apci - bpdi;
        y0r[q] = apcr + bpdr;
        y0i[q] = apci + bpdi;
        y1r[q] = w1r * t1r - w1i * t1i;
        y1i[q] = w1r * t1i + w1i * t1r;
        y2r[q] = w2r * t2r - w2i * t2i;
        y2i[q] = w2r * t2i + w2i * t2r;
        y3r[q] = w3r * t3r - w3i * t3i;
        y3i[q] = w3r * t3i + w3i * t3r;
    }
}

[[gnu::always_inline]] inline void radix4Pass(const Pass& pass, const float* xr, const float* xi, float* yr,
                                              float* yi) {
    const auto m = static_cast<std::size_t>(pass.n / 4), s = static_cast<std::size_t>(pass.stride);
    for (std::size_t p = 0; p < m; ++p) {
        const float w[6] = {pass.w1r[p], pass.w1i[p], pass.w2r[p], pass.w2i[p], pass.w3r[p], pass.w3i[p]};
        const std::size_t in = s * p, out = 4 * s * p;
        butterflies4(s, w, xr + in, xi + in, xr + in + s * m, xi + in + s * m, xr + in + 2 * s * m,
                     xi + in + 2 * s * m, xr + in + 3 * s * m, xi + in + 3 * s * m, yr + out, yi + out,
                     yr + out + s, yi + out + s, yr + out + 2 * s, yi + out + 2 * s, yr + out + 3 * s,
                     yi + out + 3 * s);
    }
}

[[gnu::always_inline]] inline void radix2Pass(const Pass& pass, const float* __restrict xr,
                                              const float* __restrict xi, float* __restrict yr,
                                              float* __restrict yi) {
    const int m = pass.n / 2, s = pass.stride;
    for (int p = 0; p < m; ++p) {
        const float wr = pass.w1r[p], wi = pass.w1i[p];
        const float *ar = xr + s * p, *ai = xi + s * p, *br = ar + s * m, *bi = ai + s * m;
        float *y0r = yr + s * 2 * p, *y0i = yi + s * 2 * p, *y1r = y0r + s, *y1i = y0i + s;
        for (int q = 0; q < s; ++q) {
            const float dr = ar[q] - br[q], di = ai[q] - bi[q];
            y0r[q] = ar[q] + br[q];
            y0i[q] = ai[q] + bi[q];
            y1r[q] = wr * dr - wi * di;
            y1i[q] = wr * di + wi * dr;
        }
    }
}

// A power-of-two size runs as a complex transform of half the size on the even and odd samples,
// untangled into the real block's bins at the end.
struct Plan {
    int half = 0;
    std::vector<Pass> passes;
    // Two buffers the passes go back and forth between.
    std::vector<float> ar, ai, br, bi;
    // exp(-2 pi i k / size) for the untangling step, k < half.
    std::vector<float> postr, posti;
};

// On x86-64 the transform is built twice, for the baseline (SSE2) and for AVX2, with twice the vector
// width, and the loader picks the one the processor runs. Both do the same operations in the same
// order (no fused multiply-adds), so they give the same bits.
#if defined(__x86_64__) && defined(__GNUC__)
#define SINGOFF_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SINGOFF_VECTOR_CLONES
#endif

SINGOFF_VECTOR_CLONES void powerOfTwoMagnitudes(Plan& plan, const std::vector<float>& window,
                                                const float* block, float* out, std::size_t count) {
    const int half = plan.half;
    // z[n] = x[2n] + i x[2n + 1]
    float* __restrict zr = plan.ar.data();
    float* __restrict zi = plan.ai.data();
    if (window.empty()) {
        for (int n = 0; n < half; ++n) {
            zr[n] = block[2 * n];
            zi[n] = block[2 * n + 1];
        }
    } else {
        const float* __restrict w = window.data();
        for (int n = 0; n < half; ++n) {
            zr[n] = block[2 * n] * w[2 * n];
            zi[n] = block[2 * n + 1] * w[2 * n + 1];
        }
    }
    float *xr = plan.ar.data(), *xi = plan.ai.data(), *yr = plan.br.data(), *yi = plan.bi.data();
    for (const Pass& pass : plan.passes) {
        if (pass.radix == 2)
            radix2Pass(pass, xr, xi, yr, yi);
        else if (pass.stride == 1)
            radix4FirstPass(pass, xr, xi, yr, yi);
        else
            radix4Pass(pass, xr, xi, yr, yi);
        std::swap(xr, yr);
        std::swap(xi, yi);
    }
    // With Z the transform of z and Z' = conj(Z[half - k]): X[k] = (Z + Z') / 2 + W^k (Z - Z') / 2i.
    const float* __restrict wr = plan.postr.data();
    const float* __restrict wi = plan.posti.data();
    const float* __restrict fr = xr;
    const float* __restrict fi = xi;
    const auto last = static_cast<std::size_t>(half);
    if (count > 0)
        out[0] = std::abs(fr[0] + fi[0]);
    const std::size_t upTo = std::min(count, last);
    for (std::size_t k = 1; k < upTo; ++k) {
        const float zkr = fr[k], zki = fi[k], zmr = fr[last - k], zmi = -fi[last - k];
        const float er = 0.5f * (zkr + zmr), ei = 0.5f * (zki + zmi);
        const float orr = 0.5f * (zki - zmi), oi = -0.5f * (zkr - zmr);
        const float re = er + wr[k] * orr - wi[k] * oi, im = ei + wr[k] * oi + wi[k] * orr;
        out[k] = std::sqrt(re * re + im * im);
    }
    if (count > last)
        out[last] = std::abs(fr[0] - fi[0]);
}

} // namespace

// Power-of-two sizes on the plan above; other sizes go to kissfft.
struct RealFft::Fft {
    Fft(int size, std::vector<float> window);
    ~Fft() {
        if (kiss)
            kiss_fftr_free(kiss);
    }
    void magnitudes(const float* block, float* out, std::size_t count);

    std::vector<float> window;
    Plan plan;

    kiss_fftr_cfg kiss = nullptr;
    std::vector<kiss_fft_cpx> bins;
    std::vector<float> windowed;
};

RealFft::Fft::Fft(int size, std::vector<float> window) : window(std::move(window)) {
    if (!powerOfTwo(size) || size < 4) {
        kiss = kiss_fftr_alloc(size, 0, nullptr, nullptr);
        bins.resize(static_cast<std::size_t>(size / 2 + 1));
        windowed.resize(this->window.empty() ? 0 : static_cast<std::size_t>(size));
        return;
    }
    plan.half = size / 2;
    for (int n = plan.half, stride = 1; n > 1; stride *= n >= 4 ? 4 : 2, n /= n >= 4 ? 4 : 2) {
        Pass pass{.radix = n >= 4 ? 4 : 2, .n = n, .stride = stride};
        const int count = n / pass.radix;
        for (auto* table : {&pass.w1r, &pass.w1i, &pass.w2r, &pass.w2i, &pass.w3r, &pass.w3i})
            table->resize(static_cast<std::size_t>(count));
        for (int p = 0; p < count; ++p) {
            const auto i = static_cast<std::size_t>(p);
            twiddle(p, n, pass.w1r[i], pass.w1i[i]);
            twiddle(2L * p, n, pass.w2r[i], pass.w2i[i]);
            twiddle(3L * p, n, pass.w3r[i], pass.w3i[i]);
        }
        plan.passes.push_back(std::move(pass));
    }
    for (auto* buffer : {&plan.ar, &plan.ai, &plan.br, &plan.bi, &plan.postr, &plan.posti})
        buffer->resize(static_cast<std::size_t>(plan.half));
    for (int k = 0; k < plan.half; ++k)
        twiddle(k, size, plan.postr[static_cast<std::size_t>(k)], plan.posti[static_cast<std::size_t>(k)]);
}

void RealFft::Fft::magnitudes(const float* block, float* out, std::size_t count) {
    if (!kiss) {
        powerOfTwoMagnitudes(plan, window, block, out, count);
        return;
    }
    if (!window.empty()) {
        for (std::size_t n = 0; n < windowed.size(); ++n)
            windowed[n] = block[n] * window[n];
        block = windowed.data();
    }
    kiss_fftr(kiss, block, bins.data());
    for (std::size_t k = 0; k < count; ++k)
        out[k] = std::sqrt(bins[k].r * bins[k].r + bins[k].i * bins[k].i);
}

RealFft::RealFft(int size, std::vector<float> window)
    : fft_(std::make_unique<Fft>(size, std::move(window))), size_(size) {}

RealFft::~RealFft() = default;

void RealFft::magnitudes(std::span<const float> block, std::span<float> out) {
    fft_->magnitudes(block.data(), out.data(), std::min(out.size(), static_cast<std::size_t>(size_ / 2 + 1)));
}

} // namespace platform
