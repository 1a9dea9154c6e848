/*
 * Checks that help contexts map to numbered pages with index.html as the fallback, and which
 * directory FindHelpPages picks as help pages appear in a scratch tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/HelpPages.h"

namespace velmora {
namespace {

TEST(HelpPages, PageOfEachContextAndWhereThePagesAre) {
    for (int context : {401, 402, 403, 405, 406, 407, 408})
        EXPECT_EQ(HelpPageName(context), std::to_string(context) + ".html");
    EXPECT_EQ(HelpPageName(0), "index.html");
    EXPECT_EQ(HelpPageName(404), "index.html");

    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "velmora-help-test";
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    const fs::path source = root / "src-help";
    // With no index.html in either install location, the source path comes back exactly as given.
    EXPECT_EQ(FindHelpPages(root / "bin", source), source);
    fs::create_directories(root / "share" / "velmora" / "help");
    std::ofstream(root / "share" / "velmora" / "help" / "index.html") << "x";
    EXPECT_EQ(FindHelpPages(root / "bin", source),
              root / "bin" / ".." / "share" / "velmora" / "help");
    fs::create_directories(root / "bin" / "help");
    std::ofstream(root / "bin" / "help" / "index.html") << "x";
    // Once both hold an index.html, the help directory beside the binary is chosen over the shared
    // one.
    EXPECT_EQ(FindHelpPages(root / "bin", source), root / "bin" / "help");
    fs::remove_all(root);
}

}  // namespace
}  // namespace velmora
