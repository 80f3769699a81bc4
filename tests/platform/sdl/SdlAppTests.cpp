/*
 * Builds one folder or file for each way an assets path can fail, plus one that serves, and checks
 * the text SdlApp::AssetsProblem returns for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/SdlApp.h"
#include "../../TempDir.h"

using namespace engine;

namespace {

TEST(SdlAppTest, AnAssetsFolderThatCannotServeIsNamedWithItsReason) {
    TempDir dir;
    const std::filesystem::path root = dir.Str();
    std::filesystem::create_directories(root / "empty");
    // One subfolder is enough to count as not empty; the empty result then means the folder is fit
    // to use.
    std::filesystem::create_directories(root / "good/Textures");
    std::ofstream(root / "file") << "x";
    const struct {
        const char* name;
        const char* says;  // nullptr: fit to use
    } cases[] = {{"missing", "there is no assets folder"}, {"file", "is not a folder"}, {"empty", "is empty"},
                 {"good", nullptr}};
    for (const auto& c : cases) {
        const std::string problem = SdlApp::AssetsProblem((root / c.name).string());
        if (c.says) EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
        else EXPECT_EQ(problem, "") << c.name;
    }
}

}  // namespace
