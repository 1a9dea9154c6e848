/*
 * Runs the charts import, list and export subcommands of the command-line tool end to end. Each
 * fixture keeps the charts in a workspace folder and the exchange files in a separate folder. The
 * tests check exit statuses, the summary written to standard error and what the list shows
 * afterwards. Refused records give status 3, while file and content errors give 1 and an
 * undetectable format gives 2. An export written with -o must read back as nothing but duplicates.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CliRun.h"

namespace velmora {
namespace {

using testing::CliResult;
using testing::RunCli;
using testing::SplitLines;

class ChartExchangeCliTest : public ::testing::Test {
protected:
    CliResult Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--workdir", workspace_.path().string()});
        // The process runs in files_, so relative paths such as nowhere.aaf resolve there, while
        // --workdir keeps the charts in the other folder.
        return RunCli(arguments, files_.path());
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (files_.path() / name).string();
        // Binary mode writes the newlines exactly as given, with no platform translation.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    testing::TemporaryFolder workspace_;
    testing::TemporaryFolder files_;
};

// Three records of two lines each. The middle record has 30 February and is refused, reported by
// the number of its first line, 3.
const char* const kTwoGoodOneBad =
    "#A93:Good,One,m,1.1.1990,12:00,Bern,CH\n#B93:*,46n57,7e26,1he00,0\n"
    "#A93:Bad,Date,f,30.2.1990,10:00,X,Y\n#B93:*,1n00,1e00,0he00,0\n"
    "#A93:Good,Two,f,2.1.1990,12:00,Bern,CH\n#B93:*,46n57,7e26,1he00,0\n";

TEST_F(ChartExchangeCliTest, ImportExitsWithThreeWhenRecordsWereRefused) {
    const std::string aaf = Write("in.aaf", kTwoGoodOneBad);
    const CliResult first = Run({"charts", "import", aaf});
    EXPECT_EQ(first.status, 3);
    // The summary goes to standard error, leaving standard output empty.
    EXPECT_EQ(first.out, "");
    EXPECT_EQ(SplitLines(first.err),
              (std::vector<std::string>{"Added: 2", "Skipped as duplicates: 0", "Refused: 1",
                                        "  line 3: Date incorrect: '30.2.1990 10:00'"}));
    // Each listed line is an index, a tab and the stored name in capitals. The refused record
    // leaves no gap in the numbering.
    EXPECT_EQ(Run({"charts", "list"}).out, "0\tGOOD ONE \n1\tGOOD TWO \n");

    // Everything in the second file is there already: nothing refused, so status 0.
    const std::string good = Write("good.txt",
                                   "#A93:Good,Two,f,2.1.1990,12:00,Bern,CH\n"
                                   "#B93:*,46n57,7e26,1he00,0\n");
    // With --format given, the .txt extension does not decide the format, and --json puts the
    // summary on standard output as an object.
    const CliResult again = Run({"charts", "import", good, "--format", "aaf", "--json"});
    EXPECT_EQ(again.status, 0) << again.err;
    const nlohmann::json summary = nlohmann::json::parse(again.out);
    EXPECT_EQ(summary["added"], 0);
    EXPECT_EQ(summary["duplicates"], 1);
}

TEST_F(ChartExchangeCliTest, FileErrorsAndUnknownFormats) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        const char* error;
    };
    const std::string notJson = Write("broken.json", "{\"charts\": [");
    const std::string noHeader = Write("bare.csv", "1990-01-01,12:00\n");
    // A missing file, unparsable JSON and a CSV without a date column give status 1. A name with
    // no extension is refused with status 2. Only the start of each message is checked.
    const Case cases[] = {
        {"missing", {"charts", "import", "nowhere.aaf"}, 1, "velmora-cli: Error 2 721: "},
        {"not JSON", {"charts", "import", notJson}, 1, "velmora-cli: not JSON: "},
        {"no header",
         {"charts", "import", noHeader},
         1,
         "velmora-cli: the header row has no column 'date'"},
        {"no extension", {"charts", "import", "charts"}, 2, "velmora-cli: cannot tell the format"},
    };
    for (const Case& c : cases) {
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.err.rfind(c.error, 0), 0u) << c.name << ": " << result.err;
    }
    // None of the failed imports stored anything, so the list stays empty.
    EXPECT_EQ(Run({"charts", "list"}).out, "");
}

TEST_F(ChartExchangeCliTest, ExportToAFileReadsBackInEveryFormat) {
    Run({"charts", "import", Write("in.aaf", kTwoGoodOneBad)});
    for (const char* format : {"aaf", "csv", "json"}) {
        const std::string path = (files_.path() / (std::string("out.") + format)).string();
        // With -o the export goes to the file and standard output stays empty.
        const CliResult written = Run({"charts", "export", "--format", format, "-o", path});
        ASSERT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.out, "");
        // The file holds what standard output would have shown.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(bytes, Run({"charts", "export", "--format", format}).out) << format;
        const CliResult back = Run({"charts", "import", path});
        EXPECT_EQ(back.status, 0) << back.err;
        // The second summary line counts both stored records as duplicates, so each format carries
        // enough to match the charts it came from.
        EXPECT_EQ(SplitLines(back.err)[1], "Skipped as duplicates: 2") << format;
    }
}

}  // namespace
}  // namespace velmora
