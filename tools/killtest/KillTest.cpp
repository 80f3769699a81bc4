// Kills the game again and again while it saves, and checks after every kill that what it left on
// disk reads back whole and consistent. Also checks that a polite end (SIGTERM, SIGINT) records
// the session, the reminders and the preferences.
//
//   kivo_killtest --kivo PATH [--kills N] [--seed S] [--folder DIR] [--verbose]
//   kivo_killtest --kivo PATH --polite
//
// The game runs headless (screenshot mode) on a data folder of its own, playing scripts that
// save often: the sound switches of the main menu, a chilling game that ends in a named score,
// and a drink kept in the gallery. Each run is killed with SIGKILL at a random moment of its
// life, or, for half the gallery's runs, the moment a new drink's folder appears.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "../common/ToolArguments.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The main menu's switches, each flip a save.
const char* const menuScript = R"(wait 0.2
tap Canvas/SafeArea/TopBar/SoundToggle
wait 0.05
tap Canvas/SafeArea/TopBar/MusicToggle
wait 0.05
tap Canvas/SafeArea/TopBar/SoundToggle
wait 0.05
tap Canvas/SafeArea/TopBar/MusicToggle
wait 0.05
tap Canvas/SafeArea/TopBar/SoundToggle
wait 0.05
tap Canvas/SafeArea/TopBar/MusicToggle
wait 0.05
tap Canvas/SafeArea/TopBar/SoundToggle
wait 0.05
tap Canvas/SafeArea/TopBar/MusicToggle
wait 0.05
tap Canvas/SafeArea/TopBar/SoundToggle
wait 0.2
)";

// From the decorate station (a straw) to the drink station (a completed drink), a chilling game,
// a name for its score, and back to the main menu's switches.
const char* const chillingScript = R"(wait 0.3
tap Canvas/SafeArea/TopBar/StrawToggle
wait 0.6
tap Canvas/SafeArea/TopBar/StrawScrollView/Viewport/Content/StrawCherry
wait 0.6
tap Canvas/SafeArea/TopBar/NextButton
wait 0.6
tap Canvas/SafeArea/BottomBar/ChillingButton
wait 0.6
tap Canvas/SafeArea/BottomBar/StartButton
wait 0.5
press Canvas/KivoParent/KivoRoot/Straw
wait 10
release
wait 21
type Pia
wait 0.5
tap Canvas/SafeArea/TopBar/PreviousButton
wait 0.9
tap Canvas/SafeArea/TopBar/PreviousButton
wait 0.6
tap Canvas/SafeArea/BottomBar/RestartButton
wait 0.6
tap Canvas/GalleryButton
wait 0.7
tap Canvas/SafeArea/Grid/Content/Drink0
wait 0.4
tap Canvas/SafeArea/TopBar/BackButton
wait 0.2
tap Canvas/SafeArea/TopBar/BackButton
wait 0.4
tap Canvas/SafeArea/TopBar/SoundToggle
wait 0.1
tap Canvas/SafeArea/TopBar/MusicToggle
wait 0.2
)";

// The shortest road to a kept drink: a straw and the drink station, which looks at the gallery
// and keeps the drink there. Its kills are aimed at the moment the drink's folder appears.
const char* const galleryScript = R"(wait 0.3
tap Canvas/SafeArea/TopBar/StrawToggle
wait 0.6
tap Canvas/SafeArea/TopBar/StrawScrollView/Viewport/Content/StrawLemon
wait 0.6
tap Canvas/SafeArea/TopBar/NextButton
wait 0.6
)";

struct Script {
    std::string name;
    std::string file;
    std::string scene;
    double seconds = 0;  // how long a run lives when nobody kills it
};

struct Options {
    std::string kivo;
    std::string folder;
    int kills = 30;
    unsigned seed = 1;
    bool polite = false;
    bool verbose = false;
};

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the game on the data folder; its output goes to a log beside it.
pid_t Start(const Options& options, const fs::path& root, const Script& script) {
    std::vector<std::string> args{options.kivo, "--screenshot", (root / "shots").string(), "--data",
                                  (root / "data").string(), "--script", script.file};
    if (!script.scene.empty()) args.insert(args.end(), {"--scene", script.scene});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (root / "kivo.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::vector<std::string> FilesWith(const fs::path& folder, const std::string& mark) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().find(mark) != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// What the data folder holds after a run, and what in it is wrong.
struct Snapshot {
    bool hasPreferences = false;
    int completedDrinks = 0;
    size_t scoreRows = 0;
    size_t analyticsLines = 0;
    std::set<std::string> temporaries;
    size_t drinks = 0;  // whole drinks in the gallery
    std::set<std::string> unfinishedDrinks;  // drink folders without their drink file
    std::vector<std::string> faults;
};

bool Near(const Json& value, double expected) {
    return value.is_number() && std::fabs(value.get<double>() - expected) < 1e-6;
}

void CheckPreferences(const std::string& text, Snapshot& s) {
    const Json prefs = Json::parse(text, nullptr, false);
    if (prefs.is_discarded() || !prefs.is_object()) {
        s.faults.push_back("preferences.json is not a JSON object");
        return;
    }
    for (const auto& [key, value] : prefs.items())
        if (!value.is_number() && !value.is_string()) s.faults.push_back("preference " + key + " is neither number nor text");
    // The switches store off or the default volume, nothing between.
    const struct { const char* key; double on; } volumes[] = {{"MusicVolume", 0.6}, {"SoundVolume", 1.0}};
    for (const auto& v : volumes)
        if (prefs.contains(v.key) && !Near(prefs[v.key], 0) && !Near(prefs[v.key], v.on))
            s.faults.push_back(std::string(v.key) + " is " + prefs[v.key].dump());
    if (!prefs.contains("LastLaunchTimestamp") || !prefs["LastLaunchTimestamp"].is_number_integer() ||
        prefs["LastLaunchTimestamp"].get<long long>() <= 0)
        s.faults.push_back("no launch time stamp");
    if (prefs.contains("CompletedDrinkCount")) {
        if (!prefs["CompletedDrinkCount"].is_number_integer() || prefs["CompletedDrinkCount"].get<int>() < 0)
            s.faults.push_back("CompletedDrinkCount is " + prefs["CompletedDrinkCount"].dump());
        else
            s.completedDrinks = prefs["CompletedDrinkCount"].get<int>();
    }
    const bool hasScores = prefs.contains("ChillingScores"), hasNames = prefs.contains("ChillingNames");
    if (hasScores != hasNames) s.faults.push_back("scores and names stored apart");
    if (hasScores && hasNames) {
        const Json scores = prefs["ChillingScores"].is_string() ? Json::parse(prefs["ChillingScores"].get<std::string>(), nullptr, false) : Json();
        const Json names = prefs["ChillingNames"].is_string() ? Json::parse(prefs["ChillingNames"].get<std::string>(), nullptr, false) : Json();
        if (!scores.is_array() || !names.is_array()) {
            s.faults.push_back("scores or names are not JSON arrays");
        } else {
            if (scores.size() != names.size()) s.faults.push_back("scores and names of different lengths");
            if (scores.size() > 10) s.faults.push_back("more than ten scores");
            for (size_t i = 0; i < scores.size(); ++i)
                if (!scores[i].is_number_integer() || (i > 0 && scores[i] > scores[i - 1]))
                    s.faults.push_back("scores not whole numbers, best first");
            for (const Json& n : names)
                if (!n.is_string()) s.faults.push_back("a name that is not text");
            s.scoreRows = scores.size();
        }
    }
}

Snapshot Look(const fs::path& data) {
    Snapshot s;
    std::error_code ec;
    if (fs::exists(data / "preferences.json", ec)) {
        s.hasPreferences = true;
        const std::optional<std::string> text = ReadText(data / "preferences.json");
        if (!text) s.faults.push_back("preferences.json cannot be read");
        else CheckPreferences(*text, s);
    }
    if (fs::exists(data / "notifications.json", ec)) {
        const std::optional<std::string> text = ReadText(data / "notifications.json");
        const Json list = text ? Json::parse(*text, nullptr, false) : Json();
        if (!list.is_array()) s.faults.push_back("notifications.json is not a JSON array");
    }
    if (const std::optional<std::string> text = ReadText(data / "analytics.jsonl")) {
        std::istringstream lines(*text);
        std::string line;
        while (std::getline(lines, line)) {
            ++s.analyticsLines;
            if (Json::parse(line, nullptr, false).is_discarded()) s.faults.push_back("a torn analytics line");
        }
        if (!text->empty() && text->back() != '\n') s.faults.push_back("analytics.jsonl ends in a partial line");
    }
    // The gallery: every drink whose drink file is there is whole; a folder without one is a write
    // cut short, never shown, and cleared once the gallery looks.
    const fs::path drinks = data / "drinks";
    for (const auto& entry : fs::directory_iterator(drinks, ec)) {
        const fs::path dir = entry.path();
        const std::string name = dir.filename().string();
        if (!fs::exists(dir / "drink.json")) {
            s.unfinishedDrinks.insert(name);
            continue;
        }
        const std::optional<std::string> text = ReadText(dir / "drink.json");
        const Json drink = text ? Json::parse(*text, nullptr, false) : Json();
        if (!drink.is_object() || drink.value("kind", "") != "KIVO drink") {
            s.faults.push_back("the drink file of " + name + " is not whole");
            continue;
        }
        auto png = [&](const char* file) {
            const std::optional<std::string> bytes = ReadText(dir / file);
            return bytes && bytes->size() > 8 && bytes->compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0;
        };
        if (!png("Thumbnail.png")) s.faults.push_back("the thumbnail of " + name + " is not whole");
        if (drink.value("paintCup", false) && !png("PaintCup.png")) s.faults.push_back("the paint of " + name + " is missing");
        ++s.drinks;
    }
    if (s.drinks > 100) s.faults.push_back("more than a hundred drinks kept");
    // A file the game could not read is kept aside: one means a save was seen half done.
    for (const std::string& bad : FilesWith(data, ".bad-")) s.faults.push_back(bad + " was moved aside");
    for (const std::string& tmp : FilesWith(data, ".tmp-")) s.temporaries.insert(tmp);
    return s;
}

// What one run did to the folder, compared with the run before it.
void Compare(const Snapshot& before, const Snapshot& after, std::vector<std::string>& faults) {
    if (before.hasPreferences && !after.hasPreferences) faults.push_back("preferences.json vanished");
    if (after.completedDrinks < before.completedDrinks) faults.push_back("CompletedDrinkCount went back");
    if (after.scoreRows < before.scoreRows) faults.push_back("the score table lost rows");
    if (after.drinks < before.drinks) faults.push_back("the gallery lost a drink");
    // A run that got as far as its first scene had the folder to itself and cleared what the
    // last one left half-written.
    if (after.analyticsLines > before.analyticsLines) {
        for (const std::string& tmp : before.temporaries)
            if (after.temporaries.count(tmp)) faults.push_back(tmp + " outlived the next start");
    }
}

fs::path MakeFolder(const Options& options) {
    fs::path root = options.folder.empty()
                        ? fs::temp_directory_path() / ("kivo-killtest-" + std::to_string(::getpid()))
                        : fs::path(options.folder);
    fs::remove_all(root);
    fs::create_directories(root / "data");
    return root;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// A run that nobody interrupts: how long it lives, and that it leaves everything tidy.
bool RunToTheEnd(const Options& options, const fs::path& root, Script& script, std::vector<std::string>& faults) {
    const auto start = Clock::now();
    const pid_t pid = Start(options, root, script);
    if (pid < 0) {
        std::fprintf(stderr, "killtest: cannot start %s\n", options.kivo.c_str());
        return false;
    }
    const int status = Wait(pid);
    script.seconds = Seconds(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        faults.push_back("the " + script.name + " run ended with status " + std::to_string(status) + " (see kivo.log)");
        return false;
    }
    Snapshot s = Look(root / "data");
    for (const std::string& tmp : s.temporaries) faults.push_back(tmp + " left by a run that ended well");
    // An unfinished drink is never shown; the gallery clears it once it has looked.
    for (const std::string& drink : s.unfinishedDrinks) faults.push_back("the unfinished drink " + drink + " outlived a whole run");
    faults.insert(faults.end(), s.faults.begin(), s.faults.end());
    return true;
}

int KillLoop(const Options& options) {
    const fs::path root = MakeFolder(options);
    std::vector<Script> scripts{{"menu", (root / "menu.txt").string(), "", 0},
                                {"chilling", (root / "chilling.txt").string(), "Decorate", 0},
                                {"gallery", (root / "gallery.txt").string(), "Decorate", 0}};
    WriteText(scripts[0].file, menuScript);
    WriteText(scripts[1].file, chillingScript);
    WriteText(scripts[2].file, galleryScript);
    std::vector<std::string> faults;
    const auto start = Clock::now();
    for (Script& script : scripts)
        if (!RunToTheEnd(options, root, script, faults)) {
            for (const std::string& f : faults) std::fprintf(stderr, "killtest: %s\n", f.c_str());
            return 1;
        }

    std::mt19937 random(options.seed);
    Snapshot before = Look(root / "data");
    int kills = 0, endedFirst = 0, midWrite = 0, failedKills = 0, midDrink = 0;
    while (kills < options.kills) {
        Script& script = scripts[std::uniform_int_distribution<size_t>(0, scripts.size() - 1)(random)];
        const double delay = std::uniform_real_distribution<double>(0, script.seconds * 1.05)(random);
        const pid_t pid = Start(options, root, script);
        if (pid < 0) {
            std::fprintf(stderr, "killtest: cannot start %s\n", options.kivo.c_str());
            return 1;
        }
        // Watched while waiting: a run that ends first tells how long runs live on this machine
        // now, so that the kills keep landing across the whole life of a run as the load changes.
        const auto started = Clock::now();
        int status = 0;
        bool ended = false;
        // Half the gallery's runs are killed as soon as a new drink's folder appears, while its
        // files are being written.
        const bool aimed = script.name == "gallery" && std::uniform_int_distribution<int>(0, 1)(random) == 1;
        const size_t folders = aimed ? FilesWith(root / "data" / "drinks", "drink-").size() : 0;
        while (!ended && Seconds(started) < (aimed ? script.seconds * 1.5 : delay)) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (aimed && FilesWith(root / "data" / "drinks", "drink-").size() > folders) break;
            if (!ended) std::this_thread::sleep_for(std::chrono::microseconds(aimed ? 50 : 1000));
        }
        const bool killed = !ended && ::kill(pid, SIGKILL) == 0;
        if (killed) status = Wait(pid);
        if (killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills;
        } else {
            ++endedFirst;
            if (ended) script.seconds = (script.seconds + Seconds(started)) / 2;
        }

        Snapshot after = Look(root / "data");
        std::vector<std::string> found = after.faults;
        Compare(before, after, found);
        if (!after.temporaries.empty()) ++midWrite;
        if (after.unfinishedDrinks.size() > before.unfinishedDrinks.size()) ++midDrink;
        if (!found.empty()) ++failedKills;
        for (const std::string& f : found)
            std::fprintf(stderr, "killtest: after %s at %.3f s: %s\n", script.name.c_str(), delay, f.c_str());
        if (options.verbose)
            std::printf("killtest: %s killed at %.3f s%s\n", script.name.c_str(), delay,
                        after.temporaries.empty() ? "" : ", a temporary file left");
        // Faults found once are not counted again by the runs after.
        if (!found.empty()) {
            for (const std::string& bad : FilesWith(root / "data", ".bad-")) fs::remove(root / "data" / bad);
        }
        before = std::move(after);
    }
    // The next start clears what the last kill left.
    // The gallery's run: it also looks at the gallery, which clears a drink cut short.
    Script& last = scripts[2];
    std::vector<std::string> endFaults;
    RunToTheEnd(options, root, last, endFaults);
    for (const std::string& f : endFaults) std::fprintf(stderr, "killtest: after the last start: %s\n", f.c_str());

    std::printf(
        "killtest: %d kills (%d while a save was half written, %d while a drink was being kept), %d runs ended "
        "before their kill, %d kills with faults, %zu faults after the last start, %.1f s\n",
        kills, midWrite, midDrink, endedFirst, failedKills, endFaults.size(), Seconds(start));
    if (failedKills == 0 && endFaults.empty() && options.folder.empty()) fs::remove_all(root);
    return failedKills == 0 && endFaults.empty() ? 0 : 1;
}

// SIGTERM and SIGINT end the game as a phone would: the session and the reminders recorded,
// the preferences saved, and an exit status that names the signal.
int Polite(const Options& options) {
    int failures = 0;
    for (int signal : {SIGTERM, SIGINT}) {
        const fs::path root = MakeFolder(options);
        Script script{"waiting", (root / "wait.txt").string(), "", 0};
        WriteText(script.file, std::string(menuScript) + "wait 3600\n");
        const pid_t pid = Start(options, root, script);
        if (pid < 0) {
            std::fprintf(stderr, "killtest: cannot start %s\n", options.kivo.c_str());
            return 1;
        }
        // The first scene is on when its analytics line is written.
        const auto start = Clock::now();
        while (Look(root / "data").analyticsLines == 0 && Seconds(start) < 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(pid, signal);
        const int status = Wait(pid);
        std::vector<std::string> faults;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 128 + signal)
            faults.push_back("ended with status " + std::to_string(status) + " instead of exit " +
                             std::to_string(128 + signal));
        const Snapshot s = Look(root / "data");
        faults.insert(faults.end(), s.faults.begin(), s.faults.end());
        if (!s.hasPreferences) faults.push_back("no preferences.json");
        std::string lastEvent;
        if (const std::optional<std::string> text = ReadText(root / "data" / "analytics.jsonl")) {
            std::istringstream lines(*text);
            std::string line;
            Json last;
            while (std::getline(lines, line)) last = Json::parse(line, nullptr, false);
            if (last.is_object() && last.value("event", "") == "SessionEnded" &&
                last["parameters"].contains("totalSeconds") && last["parameters"]["totalSeconds"].is_number_integer())
                lastEvent = "SessionEnded";
        }
        if (lastEvent.empty()) faults.push_back("the last analytics event is not SessionEnded with totalSeconds");
        const std::optional<std::string> reminders = ReadText(root / "data" / "notifications.json");
        const Json list = reminders ? Json::parse(*reminders, nullptr, false) : Json();
        if (!list.is_array() || list.size() != 3) faults.push_back("notifications.json does not hold three reminders");
        for (const std::string& f : faults) std::fprintf(stderr, "killtest: signal %d: %s\n", signal, f.c_str());
        failures += static_cast<int>(faults.size());
        if (faults.empty()) {
            std::printf("killtest: signal %d ended the game politely\n", signal);
            if (options.folder.empty()) fs::remove_all(root);
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    ToolArguments args("kivo_killtest",
                       "usage: kivo_killtest --kivo PATH [--kills N] [--seed S] [--folder DIR] [--verbose]\n"
                       "       kivo_killtest --kivo PATH --polite\n"
                       "Starts the game headless on a data folder of its own again and again, kills it with SIGKILL\n"
                       "at a random moment of each run and checks the folder after every kill; --polite ends it with\n"
                       "SIGTERM and SIGINT instead and checks what it saved.\n",
                       argc, argv);
    while (args.Next()) {
        const std::string& arg = args.Current();
        if (arg == "--kivo") options.kivo = args.Value();
        else if (arg == "--kills") options.kills = static_cast<int>(args.Integer(1, 1000000));
        else if (arg == "--seed") options.seed = static_cast<unsigned>(args.Integer(0, UINT32_MAX));
        else if (arg == "--folder") options.folder = args.Value();
        else if (arg == "--polite") options.polite = true;
        else if (arg == "--verbose") options.verbose = true;
        else args.RefuseCurrent();
    }
    if (options.kivo.empty()) args.Refuse("--kivo PATH is needed");
    return options.polite ? Polite(options) : KillLoop(options);
}
