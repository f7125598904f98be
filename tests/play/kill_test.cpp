#include <cerrno>
#include <csignal>
#include <random>
#include <system_error>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/items/bag_module.h"
#include "play/endurance.h"
#include "play/puzzle_fixture.h"
#include "puzzle/play/game_board.h"
#include "screens/catalogue/level_tile.h"

namespace tallygrid {
namespace {

// A replay of a won level costs this, as its tip says.
constexpr int ReplayCoins = 100;

// What the save says was paid and earned. Coins come from first wins and go on replays. Each first win that
// has a piece to give gives one.
struct Ledger {
    int Coins = 0;
    int Pieces = 0;
    int PiecesEarned = 0;
    std::vector<int> Rewarded;
    // Every replay that was paid for has been won since, or is still being played.
    int ReplaysWon = 0;
    int ReplaysBegun = 0;

    int ReplaysPaid() const { return ReplaysWon + ReplaysBegun; }

    JObject ToJson() const {
        return {{"Coins", Coins},
                {"Pieces", Pieces},
                {"PiecesEarned", PiecesEarned},
                {"Rewarded", JArray(Rewarded)},
                {"ReplaysWon", ReplaysWon},
                {"ReplaysBegun", ReplaysBegun}};
    }
    static Ledger FromJson(const JObject& json) {
        Ledger ledger{json["Coins"].AsInt(),        json["Pieces"].AsInt(),
                      json["PiecesEarned"].AsInt(), {},
                      json["ReplaysWon"].AsInt(),   json["ReplaysBegun"].AsInt()};
        for (const JToken& id : json["Rewarded"].AsArray()) ledger.Rewarded.push_back(id.AsInt());
        return ledger;
    }
};

// A player who wins level after level, in a process that is killed at a random moment; the next one starts
// from what the last one left on disk. It plays what the home screen proposes, replays when nothing is, and
// never has a reward tripled, so the coins held are those held at the start, plus the first wins' rewards,
// less the replays.
class Kill : public PuzzleFixture {
protected:
    // Enough for every level, and for replays in every run.
    static constexpr int StartingCoins = 1'000'000;
    static constexpr int StartingDiamonds = 1'000'000;

    // The first process: a player at home with plenty of diamonds, and a clean ledger.
    void Prepare() {
        const pid_t child = fork();
        if (child == 0) {
            LaunchAtHome();
            Coins().ChangeAmount(StartingCoins - Coins().Amount, false);
            Client::Ins->Bag->AcquireItemInfo(ItemType::Diamond)->ChangeAmount(StartingDiamonds, false);
            Restart();
            Game().Quit();
            _exit(Game().TakeLog().Errors.empty() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first launch failed";
        _previous.Coins = StartingCoins;
    }

    // Starts a player from the data folder, and kills it at a random moment: mostly after it has checked the
    // save that it found, sometimes while it is still starting.
    void PlayAndKill(std::mt19937& dice) {
        const Player player = StartPlayer(true);
        const bool isEarly = dice() % 8 == 0;
        if (!isEarly) Hear(ReadLine(player.Channel));
        usleep(static_cast<useconds_t>(dice() % (isEarly ? 400'000 : 1'500'000)));
        kill(player.Process, SIGKILL);
        int status = 0;
        waitpid(player.Process, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the player ended before it was killed";
        for (std::string line = ReadLine(player.Channel); !line.empty(); line = ReadLine(player.Channel))
            Hear(line);
        close(player.Channel);
    }

    // The last player only checks.
    void CheckLastSave() {
        const Player player = StartPlayer(false);
        const std::string report = ReadLine(player.Channel);
        waitpid(player.Process, nullptr, 0);
        close(player.Channel);
        ASSERT_FALSE(report.empty()) << "the last player did not start";
        Hear(report);
    }

    const Ledger& Last() const { return _previous; }

private:
    struct Player {
        pid_t Process;
        // What it tells, line by line.
        int Channel;
    };

    Player StartPlayer(bool goesOn) {
        int channel[2];
        if (pipe(channel) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        const pid_t child = fork();
        if (child == 0) {
            // It would play on for ever should the test end first.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(channel[0]);
            CheckAndPlay(channel[1], goesOn);
        }
        close(channel[1]);
        return {child, channel[0]};
    }

    // "ok LEDGER" after a sound start, "bad PROBLEM" after another, and "problem PROBLEM" during play.
    void Hear(const std::string& line) {
        if (line.starts_with("ok ")) {
            _previous = Ledger::FromJson(JObject::Parse(line.substr(3)));
        } else {
            ADD_FAILURE() << (line.empty() ? "the player told nothing" : line);
        }
    }

    // A line from the child, or nothing when it has ended. A line cut off by the kill is dropped.
    static std::string ReadLine(int channel) {
        std::string line;
        char c = 0;
        while (true) {
            pollfd waiting{.fd = channel, .events = POLLIN, .revents = 0};
            constexpr int PatienceMilliseconds = 120'000;
            if (poll(&waiting, 1, PatienceMilliseconds) <= 0) return {};
            const ssize_t count = read(channel, &c, 1);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return {};
            if (c == '\n') return line;
            line += c;
        }
    }

    static void Tell(int channel, const std::string& line) {
        const std::string whole = line + '\n';
        [[maybe_unused]] const ssize_t written = write(channel, whole.data(), whole.size());
    }

    static Ledger LedgerOfGame() {
        Ledger ledger{Coins().Amount, 0, 0, {}, Progress().LevelPassTimes, 0};
        for (const LevelInfo* level : Progress().LevelInfos.Values()) {
            if (level->isCompleted && level->isResolving) ++ledger.ReplaysBegun;
            if (!level->isRewarded) continue;
            ledger.Rewarded.push_back(level->LevelIndex);
            if (level->Data->Piece == 1) ++ledger.PiecesEarned;
        }
        for (const JigsawInfo* jigsaw : Progress().JigsawInfos.Values())
            ledger.Pieces += jigsaw->PuzzlePieceInfos.Count();
        ledger.ReplaysWon -= static_cast<int>(ledger.Rewarded.size());
        return ledger;
    }

    std::string ProblemWith(const Ledger& now) const {
        int coinsEarned = 0;
        for (const int id : _previous.Rewarded) {
            if (std::ranges::count(now.Rewarded, id) == 0)
                return fmt::format("the win of level {} was lost", id);
        }
        for (const int id : now.Rewarded) {
            const LevelData& level = *Progress().GetLevelInfo(id)->Data;
            if (std::ranges::count(_previous.Rewarded, id) == 0 &&
                level.RewardID == static_cast<int>(ItemType::Gold))
                coinsEarned += level.RewardAmount;
        }
        const int replays = now.ReplaysPaid() - _previous.ReplaysPaid();
        if (replays < 0) return fmt::format("{} paid replays were lost", -replays);
        if (now.Coins != _previous.Coins + coinsEarned - replays * ReplayCoins) {
            return fmt::format("{} coins are held after {}, {} earned and {} replays", now.Coins,
                               _previous.Coins, coinsEarned, replays);
        }
        if (now.Pieces != now.PiecesEarned)
            return fmt::format("{} jigsaw pieces are held for {} earned", now.Pieces, now.PiecesEarned);
        return {};
    }

    [[noreturn]] void CheckAndPlay(int channel, bool goesOn) {
        Launch();
        Wait(1);
        const std::vector<std::string> errors = Game().TakeLog().Errors;
        const Ledger now = LedgerOfGame();
        const std::string problem = errors.empty() ? ProblemWith(now) : "the start logged: " + errors.front();
        Tell(channel, problem.empty() ? "ok " + now.ToJson().ToString() : "bad " + problem);
        if (!goesOn) _exit(0);
        while (true) {
            try {
                PlayOn();
            } catch (const std::logic_error&) {
                // Something stood in the way of a tap. It goes at the next round.
            }
            for (const std::string& error : Game().TakeLog().Errors) Tell(channel, "problem: " + error);
        }
    }

    // Plays the proposed level, or clears whatever stands in its way.
    void PlayOn() {
        if (!Game().IsRunning()) Restart();
        Wait(0.8);
        if (IsShown("CloseAdvert")) return Tap("CloseAdvert");
        if (Screens().back() != "UI/TopPanel") return Game().Key("Escape");
        if (!IsShown("PuzzleCell/CellTip/BtnPlay")) return OpenAWonLevel();
        Tap("PuzzleCell/CellTip/BtnPlay");
        Wait(0.8);
        if (!GameBoard::Ins() || !GameBoard::Ins()->Game()) return;
        SolveLevel();
        ContinueHome();
    }

    // Once every level that can be won is won, none is proposed, and the player replays one.
    void OpenAWonLevel() {
        for (const DisplayedObject& shown : DisplayedObject::All()) {
            const LevelTile* tile = shown.Object->GetComponent<LevelTile>();
            if (tile && tile->Info().isCompleted && shown.IsPressable())
                return Game().Tap(shown.Place.Center());
        }
        Game().Key("Escape");
    }

    Ledger _previous;
};

TEST_F(Kill, AtAnyMomentLosesNothingAndPaysNothingTwice) {
    std::mt19937 dice(EnduranceSetting("TALLYGRID_SEED", 1));
    const int kills = EnduranceSetting("TALLYGRID_KILLS", 4);
    Prepare();
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        PlayAndKill(dice);
    }
    CheckLastSave();
    RecordProperty("wins", static_cast<int>(Last().Rewarded.size()));
    RecordProperty("replays", Last().ReplaysPaid());
    if (kills > 0) {
        EXPECT_FALSE(Last().Rewarded.empty());
    }
}

}  // namespace
}  // namespace tallygrid
