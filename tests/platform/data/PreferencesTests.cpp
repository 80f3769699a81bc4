/*
 * Exercises a key and value store kept as preferences.json in a given folder: typed reads, saving,
 * and recovery from damaged or unsuitable files. Most tests prepare a file in a temporary folder,
 * open a store on it, and compare the values read with what then lies on disk. Opening alone may
 * already move a bad file aside or rewrite a damaged one, while values set afterwards reach the
 * disk through Save. A second store opened on the same folder stands for the next start of the
 * program.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "platform/data/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // Two random numbers in the name keep test processes running at the same time out of each
        // other's folders.
        path = fs::temp_directory_path() / ("kivo-prefs-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The overload with an error code reports a failed removal there instead of throwing,
        // which in a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The stream is a temporary that closes at the end of the statement, so the whole text has been
// handed over before a store opens the file. Binary mode keeps damaged bytes and line ends exactly
// as given.
void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails instead of throwing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Folder listings come in no fixed order. After sorting, preferences.json stands before
    // preferences.json.bad-..., which is why tests can take names[1] as the copy set aside.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PreferencesTest, ValuesKeepTheirTypeInMemory) {
    // An empty folder name gives a store without a file, so nothing here touches the disk.
    Preferences prefs("");
    EXPECT_EQ(prefs.GetInt("Count", 3), 3);
    EXPECT_EQ(prefs.GetFloat("Volume", 0.6f), 0.6f);
    EXPECT_EQ(prefs.GetString("Name", "none"), "none");
    EXPECT_FALSE(prefs.HasKey("Count"));

    prefs.SetInt("Count", -7);
    prefs.SetFloat("Volume", 0.25f);
    prefs.SetString("Name", "Ada");
    EXPECT_EQ(prefs.GetInt("Count"), -7);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("Name"), "Ada");

    // Asking for another type than stored gives the default; a number reads as any number.
    EXPECT_EQ(prefs.GetFloat("Count", 9.5f), -7.0f);
    EXPECT_EQ(prefs.GetString("Count", "d"), "d");
    // 0.25 is not a whole number and means no count, so the default comes back instead of a
    // rounded 0. A whole float such as 1.0 does read as an int, as the next test shows.
    EXPECT_EQ(prefs.GetInt("Volume", 4), 4);
    EXPECT_EQ(prefs.GetInt("Name", 4), 4);

    prefs.SetString("Count", "now text");  // a set replaces the type too
    EXPECT_EQ(prefs.GetInt("Count", 1), 1);
    prefs.DeleteKey("Count");
    EXPECT_FALSE(prefs.HasKey("Count"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Name"));

    EXPECT_TRUE(prefs.Save()) << "memory-only store saves trivially";
    EXPECT_EQ(prefs.FilePath(), "");
}

TEST(PreferencesTest, SaveRoundTripsThroughANewFolderAtomically) {
    TempDir dir;
    const fs::path folder = dir.path / "data" / "kivo";  // does not exist yet
    {
        // The inner block ends this store's life before the file is looked at, so the second store
        // can know the values only from disk.
        Preferences prefs(folder.string());
        prefs.SetInt("LastLaunchTimestamp", 1700000000);
        prefs.SetFloat("MusicVolume", 0.6f);
        prefs.SetFloat("Whole", 1.0f);
        prefs.SetString("ChillingNames", "[\"Zoë\",\"Max\"]");
        prefs.SetString("Broken", std::string("a\xff", 2));  // not UTF-8: must not make the save fail
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"preferences.json"}) << "no temporary file left";
    const std::string text = ReadFile(folder / "preferences.json");
    EXPECT_NE(text.find("0.6"), std::string::npos);
    // Widening 0.6f to a double and printing it in full would give 0.6000000238..., which holds
    // "0.600000" as well, so this catches both a fixed six-digit form and the widened one.
    EXPECT_EQ(text.find("0.600000"), std::string::npos) << "floats are written in their short form";

    Preferences again(folder.string());
    EXPECT_EQ(again.GetInt("LastLaunchTimestamp"), 1700000000);
    EXPECT_EQ(again.GetFloat("MusicVolume"), 0.6f);
    EXPECT_EQ(again.GetFloat("Whole"), 1.0f) << "a whole float stays a float";
    EXPECT_EQ(again.GetInt("Whole", -1), 1) << "and reads as the count it means";
    EXPECT_EQ(again.GetString("ChillingNames"), "[\"Zoë\",\"Max\"]");
    // Only the key's presence is checked, since a text with an invalid byte cannot come back from
    // JSON byte for byte.
    EXPECT_TRUE(again.HasKey("Broken"));

    // Saving again replaces the file.
    again.DeleteKey("MusicVolume");
    ASSERT_TRUE(again.Save());
    EXPECT_FALSE(Preferences(folder.string()).HasKey("MusicVolume"));
}

// Runs fn in a child process with no file descriptor left to open (as under `ulimit -n`), and
// returns its exit status.
int WithoutDescriptors(const std::function<int()>& fn) {
    // The descriptors are used up in a child so that the test process keeps its own. The child
    // must leave through _exit, or it would go on to run the remaining tests and the parent's exit
    // handlers a second time.
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<int> taken;
        // Copies descriptor 0 until the system refuses, which leaves no free number for opening a
        // file. This needs descriptor 0 to be open, or the loop would end at once.
        for (int fd; (fd = ::dup(0)) >= 0;) taken.push_back(fd);
        const int result = fn();
        for (int fd : taken) ::close(fd);
        ::_exit(result);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives a value above 100, which cannot be confused with the small
    // codes that fn returns.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + status;
}

// A file that could not be read is not a damaged one: it stays as it was, nothing is set aside,
// and no save of this run writes over it.
TEST(PreferencesTest, AFileThatCouldNotBeReadIsLeftAsItIs) {
    TempDir dir;
    const std::string good = "{\"ChillingScores\":\"[30]\",\"CompletedDrinkCount\":41}";
    WriteFile(dir.path / "preferences.json", good);
    // A failed expectation in the child would not reach the parent's test result, so the outcome
    // travels as an exit code: 1 means the store did not fall back to memory or claimed to know
    // the key, 2 that Save reported success, 0 that all went as wanted.
    const int status = WithoutDescriptors([&] {
        Preferences prefs(dir.path.string());
        if (!prefs.KeptInMemory() || prefs.HasKey("CompletedDrinkCount")) return 1;
        prefs.SetInt("CompletedDrinkCount", 1);
        return prefs.Save() ? 2 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FileNames(dir.path), std::vector<std::string>{"preferences.json"});
    EXPECT_EQ(ReadFile(dir.path / "preferences.json"), good);
    Preferences later(dir.path.string());
    EXPECT_FALSE(later.KeptInMemory());
    EXPECT_EQ(later.GetInt("CompletedDrinkCount"), 41) << "the next normal start has everything";
}

// Damage costs only the entry it hits: the reading picks up again at the next entry that reads
// whole, and a byte-order mark makes no difference to a damaged file or a whole one.
TEST(PreferencesTest, SalvagePicksUpAfterDamage) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string issue = R"({"ChillingNames": "[\"Mia\"]"x, "ChillingScores": "[30]", "CompletedDrinkCount": 41})";
    const std::string whole = R"({"ChillingScores": "[30]", "CompletedDrinkCount": 41})";
    // The last two rows differ in where the x falls. In 41x followed by a line end it stands in
    // the comma's place, so 41 is whole and kept. In 412x, the comma is still there, so the x
    // belongs to the number and the entry is dropped.
    const std::pair<std::string, std::map<std::string, std::string>> cases[] = {
        {issue, {{"ChillingNames", "[\"Mia\"]"}, {"ChillingScores", "[30]"}, {"CompletedDrinkCount", "41"}}},
        {bom + issue, {{"ChillingNames", "[\"Mia\"]"}, {"ChillingScores", "[30]"}, {"CompletedDrinkCount", "41"}}},
        {bom + whole, {{"ChillingScores", "[30]"}, {"CompletedDrinkCount", "41"}}},
        {R"(x"ChillingScores": "[30]", "CompletedDrinkCount": 41})", {{"ChillingScores", "[30]"}, {"CompletedDrinkCount", "41"}}},
        {R"({"ChillingScores": [30]", "CompletedDrinkCount": 41})", {{"CompletedDrinkCount", "41"}}},
        {R"({"ChillingScores": "[30]", "CompletedDrinkCount": 41, "Deep": [[1, "MusicVolume": 0.5})", {{"ChillingScores", "[30]"}, {"CompletedDrinkCount", "41"}, {"MusicVolume", "0.5"}}},
        {"{\n  \"CompletedDrinkCount\": 41x\n  \"MusicVolume\": 0.5\n}", {{"CompletedDrinkCount", "41"}, {"MusicVolume", "0.5"}}},
        {"{\n  \"CompletedDrinkCount\": 412x,\n  \"MusicVolume\": 0.5\n}", {{"MusicVolume", "0.5"}}},
    };
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(text);
        TempDir dir;
        WriteFile(dir.path / "preferences.json", text);
        Preferences prefs(dir.path.string());
        std::map<std::string, std::string> got;
        // Brings texts and numbers into one map of strings. A key whose text reads as empty is
        // taken as a number, and its six-decimal form is cut to the expected length: 41.000000 to
        // two characters for keys starting with C, 0.500000 to three for MusicVolume.
        for (const char* key : {"ChillingNames", "ChillingScores", "CompletedDrinkCount", "MusicVolume"})
            if (prefs.HasKey(key))
                got[key] = prefs.GetString(key, "") != "" ? prefs.GetString(key) : std::to_string(prefs.GetFloat(key)).substr(0, key[0] == 'C' ? 2 : 3);
        EXPECT_EQ(got, kept);
    }
}

// Every single-byte damage of a saved file: an entry the damage does not touch is kept with its
// value, whatever entry, separator or brace the damage falls on.
TEST(PreferencesTest, OneDamagedByteCostsAtMostTheEntryItHits) {
    TempDir source;
    {
        Preferences prefs(source.path.string());
        prefs.SetString("ChillingNames", "[\"Mia\",\"Bo\"]");
        prefs.SetString("ChillingScores", "[30,12]");
        prefs.SetInt("CompletedDrinkCount", 41);
        prefs.SetInt64("LastLaunchTimestamp", 1800000000);
        prefs.SetFloat("MusicVolume", 0.25f);
        prefs.SetFloat("SoundVolume", 1.0f);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string text = ReadFile(source.path / "preferences.json");
    const Preferences original(source.path.string());
    // Where each entry's own text lies: from its name's opening quote to the end of its value.
    std::vector<std::pair<size_t, size_t>> spans;
    // Relies on the saved layout of one entry a line, indented by two spaces. Adding 3 skips the
    // line end and the indent to reach the opening quote.
    for (size_t at = text.find("\n  \""); at != std::string::npos; at = text.find("\n  \"", at + 1)) {
        const size_t lineEnd = text.find('\n', at + 1);
        // Spans are half open and leave out the separating comma, so damage to a comma must cost
        // neither neighbour. The last entry has no comma and ends at the line end.
        spans.emplace_back(at + 3, text[lineEnd - 1] == ',' ? lineEnd - 1 : lineEnd);
    }
    // Guards the layout assumption: if the file were written differently, the spans would no
    // longer match the keys and the loop below would prove nothing.
    ASSERT_EQ(spans.size(), 6u);
    // Must be in the order of the entries in the file, because keys[k] is paired with spans[k].
    const std::vector<std::string> keys = {"ChillingNames", "ChillingScores", "CompletedDrinkCount",
                                           "LastLaunchTimestamp", "MusicVolume", "SoundVolume"};
    // Asking through all three getters also notices a changed type: a number that came back as a
    // text would give "41" where the original gives "?".
    auto same = [&](const Preferences& p, const std::string& key) {
        return p.GetString(key, "?") == original.GetString(key, "?") && p.GetInt64(key, -1) == original.GetInt64(key, -1) &&
               p.GetFloat(key, -1) == original.GetFloat(key, -1);
    };
    int lostOutside = 0, wrong = 0;
    TempDir dir;
    for (size_t i = 0; i < text.size(); ++i) {
        // Mixes the characters that carry meaning in JSON with a zero byte, a byte that is never
        // valid UTF-8, and a digit that can silently lengthen a number.
        for (const char damage : {'x', '"', '\\', ',', '}', '{', '[', ':', ' ', '\n', '\0', '\xFF', '7'}) {
            for (const bool insert : {false, true}) {
                std::string damaged = text;
                // Each position is tried with the byte put in front of it and with the byte put in
                // its place. Replacing a byte by itself is skipped, as it damages nothing.
                if (insert) damaged.insert(i, 1, damage);
                else if (damaged[i] != damage) damaged[i] = damage;
                else continue;
                WriteFile(dir.path / "preferences.json", damaged);
                const Preferences prefs(dir.path.string());
                for (size_t k = 0; k < keys.size(); ++k) {
                    // A digit in the comma's place after a number may as well be the number's own.
                    const bool absorbed = !insert && i == spans[k].second && text[i - 1] != '"' &&
                                          std::isdigit(static_cast<unsigned char>(damage));
                    // An inserted byte at the span's end lands directly behind the value and can
                    // become part of it, as 41 turns into 417, so insertion widens the span by
                    // one. Touched entries may be lost or changed; all others must be present and
                    // equal.
                    const bool touched = (i >= spans[k].first && i < spans[k].second + (insert ? 1 : 0)) || absorbed;
                    if (!prefs.HasKey(keys[k])) {
                        if (!touched) {
                            ++lostOutside;
                            ADD_FAILURE() << keys[k] << " lost to " << (insert ? "inserting" : "putting") << " byte "
                                          << int(static_cast<unsigned char>(damage)) << " at " << i;
                        }
                    } else if (!touched && !same(prefs, keys[k])) {
                        ++wrong;
                        ADD_FAILURE() << keys[k] << " read wrong after byte " << int(static_cast<unsigned char>(damage))
                                      << " at " << i;
                    }
                }
                // The same folder serves every round, so files set aside must go too, or they
                // would pile up over thousands of rounds.
                for (const auto& entry : fs::directory_iterator(dir.path)) fs::remove(entry.path());
                // Stops after some twenty failures, since one fault in the reading would otherwise
                // report nearly every position.
                if (lostOutside + wrong > 20) return;
            }
        }
    }
}

TEST(PreferencesTest, SaveFailureKeepsValuesInMemory) {
    TempDir dir;
    WriteFile(dir.path / "file", "x");
    // With a plain file in the folder's place, there is nowhere for preferences.json to go, so
    // Save must report failure and leave the value readable.
    Preferences prefs((dir.path / "file").string());  // a file where the folder should be
    prefs.SetInt("Count", 2);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.GetInt("Count"), 2);
}

TEST(PreferencesTest, UnreadableFileIsMovedAsideAndStoreStartsEmpty) {
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "hello"},
        {"not an object", "[1,2,3]"},
        {"empty", ""},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        WriteFile(dir.path / "preferences.json", text);
        Preferences prefs(dir.path.string());
        EXPECT_FALSE(prefs.HasKey("MusicVolume"));
        EXPECT_EQ(prefs.GetFloat("MusicVolume", 0.6f), 0.6f);

        std::vector<std::string> names = FileNames(dir.path);
        // One name only: the bad file has been moved, not copied, and opening the store has not
        // written a new one. That happens at the Save below.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("preferences.json.bad-", 0), 0u) << names[0];
        EXPECT_EQ(ReadFile(dir.path / names[0]), text) << "the bad file is kept as it was";

        prefs.SetInt("Count", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(dir.path.string()).GetInt("Count"), 1);
    }
}

// One value that does not read costs only itself: the rest is kept, the original is kept aside
// once, and the file is mended at once so the next start finds it whole.
TEST(PreferencesTest, ADamagedFileKeepsEveryValueThatReads) {
    // Four sound entries without the outer braces, so that each case can put its damaged
    // SoundVolume entry before or after them.
    const std::string good = R"("CompletedDrinkCount":7,"MusicVolume":0.25,"ChillingScores":"[9,8]",)"
                             R"("ChillingNames":"[\"Mia\",\"Bo\"]")";
    const std::pair<const char*, std::string> cases[] = {
        {"number too large", "{" + good + R"(,"SoundVolume":1e400})"},
        {"NaN", "{\"SoundVolume\":NaN," + good + "}"},
        {"Infinity", "{" + good + ",\"SoundVolume\":-Infinity}"},
        {"lone surrogate", "{\"SoundVolume\":\"\\ud800\"," + good + "}"},
        {"raw bytes in a text", "{" + good + ",\"SoundVolume\":\"a\xFF\"}"},
        {"raw bytes in a number", "{\"SoundVolume\":1\xFF," + good + "}"},
        {"raw bytes in a name", "{\"Sound\xFFVolume\":1," + good + "}"},
        {"cut short in a value", "{" + good + ",\"SoundVolume\":0.2"},
        {"cut short in a name", "{" + good + ",\"Sound"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        WriteFile(dir.path / "preferences.json", text);
        // The capture must begin before the store is made, because the message comes from the
        // constructor.
        testing::internal::CaptureStderr();
        Preferences prefs(dir.path.string(), true);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(prefs.GetInt("CompletedDrinkCount"), 7);
        EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.25f);
        EXPECT_EQ(prefs.GetString("ChillingScores"), "[9,8]");
        EXPECT_EQ(prefs.GetString("ChillingNames"), "[\"Mia\",\"Bo\"]");
        EXPECT_FALSE(prefs.HasKey("SoundVolume"));
        EXPECT_NE(said.find("was damaged; kept 4 values"), std::string::npos) << said;

        std::vector<std::string> names = FileNames(dir.path);
        // Two files without any call to Save: the constructor itself has set the original aside
        // and written the mended file.
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "preferences.json");
        EXPECT_EQ(names[1].rfind("preferences.json.bad-", 0), 0u) << names[1];
        EXPECT_EQ(ReadFile(dir.path / names[1]), text) << "the original is kept as it was";
        EXPECT_EQ(Preferences(dir.path.string()).GetInt("CompletedDrinkCount"), 7);
        EXPECT_EQ(FileNames(dir.path).size(), 2u) << "the mended file sets nothing more aside";
    }
}

// Another program's value near the limit never blocks the game's own save: what is not the
// game's goes, once, with the file as it was kept aside.
TEST(PreferencesTest, AForeignValueNearTheLimitGivesWayToTheGamesOwn) {
    TempDir dir;
    std::string text = "{\"ChillingScores\":\"[30]\",\"CompletedDrinkCount\":41,\"Theirs\":\"\"}";
    // Inserting two characters before the end puts the padding inside the text of "Theirs", so the
    // file remains valid JSON. The total is 10 bytes under 1048576, too little room for the
    // ChillingNames entry added below.
    text.insert(text.size() - 2, std::string(1048566 - text.size(), 'x'));
    ASSERT_EQ(text.size(), 1048566u);
    WriteFile(dir.path / "preferences.json", text);
    Preferences prefs(dir.path.string());
    // Tells the store which keys belong to the game even if this run never sets them. Without it
    // ChillingScores could not be told apart from "Theirs". ChillingNames is left out on purpose,
    // as setting it is enough.
    prefs.DeclareOwnKeys({"ChillingScores", "CompletedDrinkCount"});
    ASSERT_EQ(prefs.GetInt("CompletedDrinkCount"), 41);
    // Three saves in a row show that only the first has to drop the foreign value; the later ones
    // must not set another copy aside.
    for (int drink = 42; drink <= 44; ++drink) {
        prefs.SetInt("CompletedDrinkCount", drink);
        prefs.SetString("ChillingNames", "[\"Mia\"]");
        EXPECT_TRUE(prefs.Save()) << drink;
        EXPECT_EQ(Preferences(dir.path.string()).GetInt("CompletedDrinkCount"), drink);
    }
    const Preferences later(dir.path.string());
    EXPECT_EQ(later.GetString("ChillingScores"), "[30]") << "declared, though not set in this run";
    EXPECT_EQ(later.GetString("ChillingNames"), "[\"Mia\"]") << "set in this run";
    EXPECT_FALSE(later.HasKey("Theirs"));
    const std::vector<std::string> names = FileNames(dir.path);
    ASSERT_EQ(names.size(), 2u) << "kept aside once";
    EXPECT_EQ(ReadFile(dir.path / names[1]), text);
}

// The file never grows past what the next start reads back: a text that could not be kept is
// refused, and so is a save that would pass the limit; the last good file stays.
TEST(PreferencesTest, NothingIsWrittenThatCouldNotBeReadBack) {
    TempDir dir;
    Preferences prefs(dir.path.string());
    prefs.SetInt("CompletedDrinkCount", 5);
    prefs.SetString("ChillingNames", "[\"Mia\"]");
    ASSERT_TRUE(prefs.Save());
    const std::string good = ReadFile(dir.path / "preferences.json");

    // One byte over the limit for a single text: the set is ignored and the earlier value stays,
    // rather than being cut or cleared.
    prefs.SetString("ChillingNames", std::string(Preferences::maxStringBytes + 1, 'x'));
    EXPECT_EQ(prefs.GetString("ChillingNames"), "[\"Mia\"]") << "an oversized text is not stored";
    // Each text is small enough to be stored, but together they come to 1,200,000 bytes, more than
    // the file may hold, so it is the save that has to refuse.
    for (int i = 0; i < 20; ++i) prefs.SetString("Pad" + std::to_string(i), std::string(60000, 'y'));
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(ReadFile(dir.path / "preferences.json"), good);
    EXPECT_EQ(FileNames(dir.path), std::vector<std::string>{"preferences.json"});
    EXPECT_EQ(Preferences(dir.path.string()).GetInt("CompletedDrinkCount"), 5);
}

// What stands in the file's place is not read (a FIFO would hang, /dev/zero never ends) but set
// aside like a damaged file, so the next save writes a real one.
TEST(PreferencesTest, OnlyARegularFileOfAtMostAMegabyteIsRead) {
    // Each function puts something unsuitable at the path it is given. The last one is a
    // well-formed file whose padding alone is 1048576 bytes, so it is turned away for its size and
    // not its content.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"over a megabyte", [](const fs::path& p) {
             WriteFile(p, "{\"Count\":3,\"Pad\":\"" + std::string(1 << 20, 'x') + "\"}");
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        make(dir.path / "preferences.json");
        Preferences prefs(dir.path.string());
        EXPECT_FALSE(prefs.HasKey("Count"));
        const std::vector<std::string> names = FileNames(dir.path);
        ASSERT_EQ(names.size(), 1u);
        // Only the name is checked, not the content as in the other tests, because reading a FIFO
        // or /dev/zero back would never finish.
        EXPECT_EQ(names[0].rfind("preferences.json.bad-", 0), 0u) << names[0];
        prefs.SetInt("Count", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(dir.path.string()).GetInt("Count"), 1);
    }
    TempDir dir;
    // A million bytes of padding plus the few around it stay below 1048576.
    WriteFile(dir.path / "preferences.json", "{\"Count\":3,\"Pad\":\"" + std::string(1000000, 'x') + "\"}");
    EXPECT_EQ(Preferences(dir.path.string()).GetInt("Count"), 3) << "just under the limit still reads";
}

// A count written by another program or by hand reads as the count it means, held at the ends of
// an int; what means no count reads as the default. A volume reads from any number.
TEST(PreferencesTest, StoredValuesReadAsWhatTheyMean) {
    // No row stores -1, so that result can only be the default. 2147483648 is one more than an int
    // holds and is held at 2147483647, while 5.0 is whole and reads as 5 but 2.5 does not. A text
    // counts if it is a plain decimal number, so "0x10" and "4 1" do not.
    const std::pair<const char*, int> counts[] = {
        {"41", 41},           {"5.0", 5},          {"\"41\"", 41},         {"2147483648", 2147483647},
        {"1e30", 2147483647}, {"-5000000000", -2147483648}, {"\"99999999999999999999\"", 2147483647},
        {"-12", -12},         {"2.5", -1},         {"\"4 1\"", -1},        {"\"\"", -1},
        {"\"-\"", -1},        {"\"0x10\"", -1},    {"[1,2]", -1},          {"\"loud\"", -1},
    };
    for (const auto& [stored, expected] : counts) {
        SCOPED_TRACE(stored);
        TempDir dir;
        WriteFile(dir.path / "preferences.json", std::string("{\"CompletedDrinkCount\":") + stored + "}");
        EXPECT_EQ(Preferences(dir.path.string()).GetInt("CompletedDrinkCount", -1), expected);
    }
    // Unlike a count, a volume is not read from a text, so "0" in quotes gives the default. So
    // does 1e300, which is beyond a float's range and is not held at its end.
    const std::pair<const char*, float> volumes[] = {
        {"0", 0.0f}, {"0.0", 0.0f}, {"1", 1.0f}, {"0.25", 0.25f}, {"\"0\"", 0.6f}, {"1e300", 0.6f},
    };
    for (const auto& [stored, expected] : volumes) {
        SCOPED_TRACE(stored);
        TempDir dir;
        WriteFile(dir.path / "preferences.json", std::string("{\"MusicVolume\":") + stored + "}");
        EXPECT_EQ(Preferences(dir.path.string()).GetFloat("MusicVolume", 0.6f), expected);
    }
    TempDir dir;
    // A list where a text is wanted, and a number read as a text, both give the default. Neither
    // is damage, so the file must not be set aside.
    WriteFile(dir.path / "preferences.json", R"({"ChillingScores":[1,2],"Int":3})");
    Preferences prefs(dir.path.string());
    EXPECT_EQ(prefs.GetString("ChillingScores", "[]"), "[]");
    EXPECT_EQ(prefs.GetString("Int", "x"), "x");
    EXPECT_EQ(FileNames(dir.path), std::vector<std::string>{"preferences.json"}) << "a valid file stays";
}

TEST(PreferencesTest, NestedValuesAreDroppedSoADeepFileCannotBreakSaving) {
    TempDir dir;
    std::string deep = "{\"Count\":4,\"Deep\":";
    // A reader or writer that calls itself for each level could run out of stack at 100000 levels.
    // The brackets are balanced, so this is valid JSON, and Count beside it must survive.
    for (int i = 0; i < 100000; ++i) deep += '[';
    for (int i = 0; i < 100000; ++i) deep += ']';
    deep += "}";
    WriteFile(dir.path / "preferences.json", deep);
    Preferences prefs(dir.path.string());
    EXPECT_EQ(prefs.GetInt("Count"), 4);
    EXPECT_FALSE(prefs.HasKey("Deep"));
    EXPECT_TRUE(prefs.Save());
}

}  // namespace
}  // namespace engine
