// Every arrow of every song and difficulty is drawn on its receptor at its
// note's time, and presses land on the music at the instant they happen:
// with the music on a perfect clock, on a sound device 5 % fast or slow, and
// through a 250 ms stall of the device. The song controller spawns the real
// charts' notes as it does in play; the heights checked are the ones drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameplayStage.h"
#include "chart/ChartReader.h"
#include "chart/NoteListBuilder.h"
#include "gameplay/SongTally.h"
#include "platform/FakeDeviceClock.h"
#include "platform/audio/LayeredClock.h"
#include "platform/audio/SongClock.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GamePlaySceneKeys.h"
#include "scenes/GamePlaySceneLayout.h"

namespace {

using gameplay_layout::RECEPTOR_Y;

struct SongEntry {
    int id;
    std::string name;
};

std::vector<SongEntry> songsWithCharts() {
    std::ifstream file(std::string(SINGOFF_DATA_DIR) + "/tables/names.json");
    const auto names = nlohmann::json::parse(file, nullptr, false);
    std::vector<SongEntry> songs;
    if (!names.is_object())
        return songs;
    for (const auto& entry : names["songs"])
        songs.push_back({entry.value("id", 0), entry.value("textName", "")});
    return songs;
}

struct Difficulty {
    const char* suffix;
    // The speed table's factor on the travel time.
    float factor;
};
constexpr Difficulty DIFFICULTIES[] = {{"-easy", 1.0f}, {"-normal", 0.85f}, {"-hard", 0.7f}};

// How the music's position reaches the game.
struct DeviceCase {
    const char* name;
    // Music seconds the device plays per real second; 0: the perfect clock.
    double rate;
    // Real time of a 250 ms stall, or negative for none.
    double stallAt;
};

// One song at one difficulty, played with presses at note time + k ms.
class SongPlay {
  public:
    SongPlay(const std::vector<Note>& notes, const Difficulty& difficulty, const DeviceCase& device)
        : notes_(notes) {
        auto& game = stage_.game();
        game.travel().speedMoveArrow = gameplay_layout::TRAVEL_SECONDS * difficulty.factor;
        game.travel().TimeBornArrow = game.travel().speedMoveArrow;
        game.notes().valueBeat = 1000.0f;
        game.notes().unspawnNotes = notes;
        game.notes().countNote = static_cast<std::int32_t>(notes.size());
        game.progress().timeMax = 1e6f;
        game.state_Game = State_Game::Playing;
        speed_ = game.travel().distanceTwoArrow / game.travel().speedMoveArrow;
        auto& input = stage_.engine().input();
        for (int lane = 0; lane < 4; ++lane) {
            input.bindKey(
                GamePlaySceneKeys::laneKey(lane), [&game, lane] { game.PressLane(lane); },
                [&game, lane] { game.ReleaseLane(lane); });
        }
        if (device.rate <= 0.0) {
            // The music on a perfect clock, from just before the first note's lead time.
            stage_.playSong([this](double dt) { return heard_ += dt; });
            return;
        }
        device_ = std::make_unique<platform::FakeDeviceClock>(device.rate);
        if (device.stallAt >= 0)
            device_->stall(device.stallAt, 0.25);
        stage_.playSong([this](double dt) {
            device_->advance(dt);
            heard_ = device_->music();
            return clock_.update(device_->reported(), true, dt);
        });
    }

    // Presses every player note at its time + the next k, as stamped key events
    // at the instant the music is heard there, until every arrow has gone.
    void play(const std::vector<double>& ks) {
        std::vector<Press> presses;
        std::size_t i = 0;
        for (const Note& note : notes_) {
            if (!note.mustPress || !isPlayableLane(note.noteData))
                continue;
            presses.push_back({note.strumTime / 1000.0 + ks[i++ % ks.size()] / 1000.0, note.noteData});
        }
        std::sort(presses.begin(), presses.end(), [](const Press& a, const Press& b) { return a.at < b.at; });
        const double end = notes_.back().strumTime / 1000.0 + 3.0;
        std::size_t next = 0;
        double heardBefore = heard_, stampBefore = stage_.engine().time().frameStamp;
        while (heard_ < end) {
            stage_.frames(1);
            const double stamp = stage_.engine().time().frameStamp;
            if (stampBefore == 0.0 && heardBefore == 0.0)
                heardBefore = heard_;
            // The heard music moves linearly within a frame (a stall starts or ends within one).
            while (next < presses.size() && presses[next].at <= heard_) {
                const double share =
                    heard_ > heardBefore ? (presses[next].at - heardBefore) / (heard_ - heardBefore) : 1.0;
                const double at = stampBefore + std::clamp(share, 0.0, 1.0) * (stamp - stampBefore);
                auto& input = stage_.engine().input();
                input.simulateKey(GamePlaySceneKeys::laneKey(presses[next].lane), true, at);
                input.simulateKey(GamePlaySceneKeys::laneKey(presses[next].lane), false, at);
                ++next;
            }
            heardBefore = heard_;
            stampBefore = stamp;
            for (ArrowMove* arrow : stage_.engine().findObjectsOfType<ArrowMove>())
                drawn_[arrow->idNote].push_back(
                    {heard_, arrow->object().position().y, arrow->noteSeconds(), arrow->dataNote.mustPress});
        }
    }

    // (note time, milliseconds) from each arrow's note time to the moment it is drawn on
    // its receptor, by the heard music, from the heights drawn on the frames
    // on either side of its note time. Arrows missing either frame are left out.
    std::vector<std::pair<double, double>> arrivalErrorsMs() const {
        std::vector<std::pair<double, double>> errors;
        for (const auto& [id, frames] : drawn_) {
            for (std::size_t f = 1; f < frames.size(); ++f) {
                const Drawn& a = frames[f - 1];
                const Drawn& b = frames[f];
                if (a.heard > a.note || b.heard < a.note || b.heard <= a.heard)
                    continue;
                if (!a.player) {
                    // The opponent's arrow is drawn on the receptor on the frame
                    // whose song time reaches its note, on its way there on the
                    // one before.
                    std::size_t on = f - 1;
                    while (on < frames.size() && std::abs(frames[on].y - RECEPTOR_Y) > 1e-4f)
                        ++on;
                    if (on == 0 || on == frames.size()) {
                        errors.emplace_back(a.note, 1e9);
                        break;
                    }
                    const Drawn& before = frames[on - 1];
                    const double wayThere = before.y + speed_ * (before.note - before.heard) - RECEPTOR_Y;
                    const double early = std::min(0.0, frames[on].heard - a.note) * speed_;
                    errors.emplace_back(a.note, (std::abs(wayThere) > std::abs(early) ? wayThere : early) /
                                                    speed_ * 1000.0);
                    break;
                }
                const double y = a.y + (b.y - a.y) * (a.note - a.heard) / (b.heard - a.heard);
                errors.emplace_back(a.note, (y - RECEPTOR_Y) / speed_ * 1000.0);
                break;
            }
        }
        return errors;
    }
    GameManger& game() { return stage_.game(); }
    float speed() const { return speed_; }

  private:
    struct Press {
        double at;
        int lane;
    };
    struct Drawn {
        double heard;
        float y;
        double note;
        bool player;
    };
    GameplayStage stage_;
    std::vector<Note> notes_;
    float speed_ = 0.0f;
    double heard_ = 0.0;
    std::unique_ptr<platform::FakeDeviceClock> device_;
    platform::LayeredClock clock_;
    std::map<int, std::vector<Drawn>> drawn_;
};

std::vector<Note> notesOf(const SongEntry& song, const Difficulty& difficulty) {
    auto chart = readChartFor(SINGOFF_DATA_DIR, song.id, song.name, difficulty.suffix);
    if (!chart)
        return {};
    return buildNoteList(*chart).unspawnNotes;
}

int arrowCount(const std::vector<Note>& notes) {
    return static_cast<int>(
        std::count_if(notes.begin(), notes.end(), [](const Note& n) { return isPlayableLane(n.noteData); }));
}

TEST(ArrivalTest, EveryArrowOfEverySongIsOnItsReceptorAtItsNoteTime) {
    const auto songs = songsWithCharts();
    ASSERT_FALSE(songs.empty());
    int checked = 0;
    for (const SongEntry& song : songs) {
        for (const Difficulty& difficulty : DIFFICULTIES) {
            const auto notes = notesOf(song, difficulty);
            if (notes.empty())
                continue;
            SCOPED_TRACE(song.name + difficulty.suffix);
            SongPlay play(notes, difficulty, {"Perfect", 0.0, -1});
            play.play({0.0});
            const auto errors = play.arrivalErrorsMs();
            EXPECT_EQ(static_cast<int>(errors.size()), arrowCount(notes))
                << "every arrow, chords and long notes too";
            double worst = 0.0;
            for (const auto& [note, e] : errors)
                worst = std::max(worst, std::abs(e));
            EXPECT_LT(worst, 0.5);
            checked += static_cast<int>(errors.size());
        }
    }
    EXPECT_GT(checked, 1000);
}

// The judgement the distance rule gives a press |k| ms off at `speed`.
Type_EffectText judgementFor(double kMs, float speed) {
    const double d = speed * std::abs(kMs) / 1000.0;
    if (d < 0.1)
        return Type_EffectText::Sick;
    if (d < 0.2)
        return Type_EffectText::Good;
    if (d < 0.3)
        return Type_EffectText::Bad;
    return Type_EffectText::Shit;
}

const std::vector<double> KS{-25, -15, -7, 0, 4, 9, 15, 25};

class DeviceArrivalTest : public ::testing::TestWithParam<DeviceCase> {};

// When the device stalls it has reported a buffer it has not played, and the
// clock, which never steps back, stands that far ahead until the music has
// caught up with it (one frame more, which straddles that moment). From
// there on it is on the music again.
constexpr double STALL_GAP_SECONDS =
    platform::FakeDeviceClock::BUFFER_SECONDS + platform::LayeredClock::MAX_LEAD_SECONDS;
bool inStallGap(double heard, const DeviceCase& device) {
    const double at = device.stallAt * device.rate;
    return device.stallAt >= 0 && heard >= at && heard < at + STALL_GAP_SECONDS + 1.0 / 60;
}
double allowedMs(double heard, const DeviceCase& device) {
    return inStallGap(heard, device) ? STALL_GAP_SECONDS * 1000.0 : 0.5;
}

TEST_P(DeviceArrivalTest, ArrowsAndPressesStayOnTheMusicAtEveryDifficulty) {
    const DeviceCase& device = GetParam();
    const SongEntry song = songsWithCharts().at(1);
    for (const Difficulty& difficulty : DIFFICULTIES) {
        SCOPED_TRACE(song.name + difficulty.suffix);
        const auto notes = notesOf(song, difficulty);
        ASSERT_FALSE(notes.empty());
        SongPlay play(notes, difficulty, device);
        play.play(KS);

        const auto arrivals = play.arrivalErrorsMs();
        EXPECT_EQ(static_cast<int>(arrivals.size()), arrowCount(notes));
        for (const auto& [note, e] : arrivals)
            EXPECT_LT(std::abs(e), allowedMs(note, device)) << "arrow at " << note << " s";

        // Each press's error is its k, and its judgement the one |k| gives.
        const auto& errors = play.game().score().tally.hitErrorsMs;
        std::size_t i = 0;
        std::vector<std::pair<double, double>> pressAtK;
        for (const Note& note : notes) {
            if (!note.mustPress || !isPlayableLane(note.noteData))
                continue;
            const double k = KS[i++ % KS.size()];
            pressAtK.emplace_back(note.strumTime + k, k);
        }
        std::stable_sort(pressAtK.begin(), pressAtK.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        ASSERT_EQ(errors.size(), pressAtK.size());
        for (std::size_t p = 0; p < errors.size(); ++p) {
            const double at = pressAtK[p].first / 1000.0;
            EXPECT_NEAR(errors[p], pressAtK[p].second, allowedMs(at, device)) << "press at " << at << " s";
        }
        SongTally expected;
        for (const auto& [at, k] : pressAtK)
            expected.count(judgementFor(k, play.speed()));
        EXPECT_EQ(play.game().score().tally.sick, expected.sick);
        EXPECT_EQ(play.game().score().tally.good, expected.good);
        EXPECT_EQ(play.game().score().tally.bad, expected.bad);
        EXPECT_EQ(play.game().score().tally.shit, expected.shit);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceArrivalTest,
                         ::testing::Values(DeviceCase{"Perfect", 0.0, -1},
                                           DeviceCase{"FivePercentFast", 1.05, -1},
                                           DeviceCase{"FivePercentSlow", 0.95, -1},
                                           DeviceCase{"StallOf250ms", 1.0, 20.0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
