#include <cstdio>

int main() {
    std::puts("singoff");
    return 0;
}
