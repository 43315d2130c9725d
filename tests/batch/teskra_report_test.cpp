#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/access_time.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

struct SRun
{
    int status = -1;
    std::string out;
    std::string err;
};

// teskra-report as a user or a script runs it: a process of its own, its
// settings and temporary files kept in the test's folder.
class TeskraReport : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "teskra-report-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(folder, error);
    }

    SRun Run(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> words{TESKRA_REPORT_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return Spawn(words);
    }

    // The tool on one file under an address-space limit of about 1 GB, as
    // a shell's "ulimit -v 1000000" sets it.
    SRun RunWithAddressSpaceLimit(const std::string& file) const
    {
        return Spawn({"/bin/sh", "-c", "ulimit -v 1000000 && exec \"$0\" \"$1\"", TESKRA_REPORT_PROGRAM, file});
    }

    SRun Spawn(std::vector<std::string> words) const
    {
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        std::vector<std::string> variables{"TESKRA_CONFIG_DIR=" + (folder / "config").string(),
                                           "TMPDIR=" + folder.string()};
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view text(*variable);
            if (!text.starts_with("TESKRA_CONFIG_DIR=") && !text.starts_with("TMPDIR="))
                variables.emplace_back(text);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        const std::string out = (folder / "stdout").string();
        const std::string err = (folder / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        SRun run;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = FileText(out);
        run.err = FileText(err);
        return run;
    }

    fs::path folder;
};

std::string Example(const char* name)
{
    return FileText(fs::path(TESKRA_SOURCE_DIR) / "examples" / name);
}

std::string SquareExample()
{
    return Example("tunnel_square_three_joints.tkx");
}

// The text with the line that starts with `key` replaced.
std::string WithLine(std::string text, const std::string& key, const std::string& line)
{
    const std::size_t start = text.find("\r\n" + key) + 2;
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(start, std::string::npos + 2) << key;
    return text.replace(start, end - start, line);
}

std::string WithLine(const std::string& key, const std::string& line)
{
    return WithLine(SquareExample(), key, line);
}

// The square example with its opening section's vertices replaced.
std::string WithSection(const std::vector<std::pair<double, double>>& vertices)
{
    std::string text = SquareExample();
    const std::string old = "  numvert: 4\r\n    -3, 0\r\n    3, 0\r\n    3, 6\r\n    -3, 6\r\n";
    std::string section = "  numvert: " + std::to_string(vertices.size()) + "\r\n";
    for (const auto& [x, y] : vertices) {
        char line[80];
        std::snprintf(line, sizeof line, "    %.17g, %.17g\r\n", x, y);
        section += line;
    }
    const std::size_t at = text.find(old);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, old.size(), section);
}

// A decagon `wide` across and `tall` high around the origin.
std::vector<std::pair<double, double>> Decagon(double wide, double tall)
{
    std::vector<std::pair<double, double>> corners;
    for (int k = 0; k < 10; ++k)
        corners.emplace_back(wide / 2 * std::cos(std::numbers::pi * k / 5), tall / 2 * std::sin(std::numbers::pi * k / 5));
    return corners;
}

// The 1-based number of the line that starts with `key`.
int LineOf(const std::string& text, const std::string& key)
{
    const std::size_t at = text.find("\r\n" + key);
    int line = 2;
    for (std::size_t i = 0; i < at; ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

std::string RandomBytes()
{
    std::mt19937 random(42);
    std::string bytes(4096, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// No byte that a terminal acts on, besides the line breaks and tabs of the
// layout, comes through from a file.
bool HoldsControlCharacter(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)
            return true;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

// A word "inf" or "nan" in the report: a number that was no number.
bool HoldsNonFiniteNumber(const std::string& report)
{
    std::istringstream words(report);
    for (std::string word; words >> word;) {
        for (const char* bad : {"inf", "-inf", "nan", "-nan", "inf,", "nan,"})
            if (word == bad)
                return true;
    }
    return false;
}

struct SReportCase
{
    const char* name;
    const char* file;   // written into the test's folder
    std::string text;
    int status;
    std::string message;  // a part of standard error; empty: nothing at all
};

// Every kind of file a user may hand the tool: each gives its message (the
// model's warning names the value and its line), a report only for a usable
// model, a status that tells a script whether the model was usable, and no
// control character from the file on the terminal.
TEST_F(TeskraReport, EveryKindOfFileGivesItsMessageAndStatus)
{
    const std::string square = SquareExample();
    const std::string cut = square.substr(0, square.find("\r\ngeometry:") + 2);
    const std::string trend = WithLine("  tunnel trend:", "  tunnel trend: 1e400");
    const std::string heavy = WithLine("  gamma rock:", "  gamma rock: 1e308");
    const std::string elements = WithLine("  num elements:", "  num elements: 4294967296");
    std::string capitals = square;
    capitals.replace(0, 13, "TESKRA MODEL:");
    const std::string escapes = WithLine("  title:", "  title: \"\x1B]0;owned\x07Tunnel \x1B[2J\"");
    const std::string escapedValue = WithLine("  tunnel plunge:", "  tunnel plunge: \x1B[31m5");
    const std::string dxf = FileText(fs::path(TESKRA_SOURCE_DIR) / "tests/batch/fixtures/opening_section_lines.dxf");
    const std::string settings = FileText(fs::path(TESKRA_SOURCE_DIR) / "tests/batch/fixtures/user_settings.reg");
    // Sections whose vertices the reader keeps as they stand, out to the
    // largest double: their grids once cast NaN cell numbers and the tool
    // died. Like the scans before the grids, they give no wedge.
    const std::string farSquare = WithSection({{-1e308, 0}, {1e308, 0}, {1e308, 6}, {-1e308, 6}});
    const std::string tallDecagon = WithSection(Decagon(1e118, 2e120));
    const std::string kept = "; the vertex is kept as it stands for Opening > Coordinate Table... to mend";

    const SReportCase cases[] = {
        {"a model cut before its geometry", "cut.tkx", cut, 1, "The section \"geometry\" is missing."},
        {"a trend that overflows", "trend.tkx", trend, 0,
         "line " + std::to_string(LineOf(square, "  tunnel trend:")) +
             ": tunnel trend \"1e400\" is not a usable number; 0 is kept"},
        {"a unit weight beyond any rock", "heavy.tkx", heavy, 0,
         "line " + std::to_string(LineOf(square, "  gamma rock:")) +
             ": gamma rock \"1e308\" lies outside (0, 1000000000]; 0.0265 MN/m3 is kept"},
        {"an integer beyond 32 bits", "elements.tkx", elements, 0,
         "line " + std::to_string(LineOf(square, "  num elements:")) +
             ": num elements \"4294967296\" is not a usable whole number; 100 is kept"},
        {"an empty file", "empty.tkx", "", 1, "empty.tkx is not a Teskra model or DOS input file."},
        {"random bytes", "random.tkx", RandomBytes(), 1, "random.tkx is not a Teskra model or DOS input file."},
        {"a DXF drawing", "section.dxf", dxf, 1, "section.dxf is not a Teskra model or DOS input file."},
        {"a settings file", "settings.reg", settings, 1, "settings.reg is not a Teskra model or DOS input file."},
        {"a square out to x = +-1e308", "far.tkx", farSquare, 0,
         "line 264: vertex 1 of the opening section has x = -1e+308, outside [-100000, 100000]" + kept},
        {"a decagon 1e118 wide and 2e120 tall", "decagon.tkx", tallDecagon, 0,
         "line 264: vertex 1 of the opening section has x = 5e+117, outside [-100000, 100000]" + kept},
        {"the header in capitals", "capitals.tkx", capitals, 0, ""},
        {"a UTF-8 byte-order mark", "mark.tkx", "\xEF\xBB\xBF" + square, 0, ""},
        {"escape sequences in the title", "escapes.tkx", escapes, 0, ""},
        {"an escape sequence in a value", "value.tkx", escapedValue, 0,
         "tunnel plunge \"\\x1B[31m5\" is not a usable number; 0 is kept"},
        {"a file name holding an escape sequence", "\x1B[2Jname.dxf", dxf, 1,
         "\\x1B[2Jname.dxf is not a Teskra model or DOS input file."},
    };
    for (const SReportCase& row : cases) {
        SCOPED_TRACE(row.name);
        WriteText(folder / row.file, row.text);
        const SRun run = Run({(folder / row.file).string()});
        EXPECT_EQ(run.status, row.status) << run.err;
        if (row.message.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        EXPECT_FALSE(HoldsControlCharacter(run.err)) << run.err;
        EXPECT_FALSE(HoldsControlCharacter(run.out));
        // A usable model, and one cut short, print their report.
        const bool report = row.status == 0 || row.text.starts_with("teskra model:");
        EXPECT_EQ(run.out.find("Wedge Information") != std::string::npos, report) << run.out.substr(0, 200);
        EXPECT_FALSE(HoldsNonFiniteNumber(run.out));
        // The scans before the grids found no wedge of the far sections.
        if (row.text == farSquare || row.text == tallDecagon) {
            EXPECT_TRUE(run.out.ends_with("Wedge Information\n")) << run.out;
        }
    }
}

// The title of a model shows in the report with its escape sequences as text.
TEST_F(TeskraReport, TheTitleIsPrintedWithItsControlCharactersEscaped)
{
    WriteText(folder / "escapes.tkx", WithLine("  title:", "  title: \"\x1B[2JTunnel\""));
    const SRun run = Run({(folder / "escapes.tkx").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\\x1B[2JTunnel"), std::string::npos) << run.out.substr(0, 400);
}

// Opening a model computes it; a second computation repeated every message
// the analysis gives. Sigma 1 and sigma 3 along one direction have no
// orientation: each computation says so once.
TEST_F(TeskraReport, TheModelIsComputedOnce)
{
    std::string text = WithLine("  stress type:", "  stress type: Constant");
    text = WithLine(text, "  sigma3 trend:", "  sigma3 trend: 0");
    text = WithLine(text, "  sigma3 plunge:", "  sigma3 plunge: 90");
    WriteText(folder / "parallel.tkx", text);
    const SRun run = Run({(folder / "parallel.tkx").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string message = "The directions of sigma 1 and sigma 3 are parallel";
    const std::size_t first = run.err.find(message);
    ASSERT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(message, first + 1), std::string::npos) << run.err;
}

struct SCommandLineCase
{
    const char* name;
    std::vector<std::string> arguments;
    int status;
    bool usageOnStdout;
    bool usageOnStderr;
};

TEST_F(TeskraReport, CommandLine)
{
    const SCommandLineCase cases[] = {
        {"--help", {"--help"}, 0, true, false},
        {"-h", {"-h"}, 0, true, false},
        {"no file", {}, 2, false, true},
        {"two files", {"a.tkx", "b.tkx"}, 2, false, true},
        {"an unknown option", {"--verbose"}, 2, false, true},
    };
    for (const SCommandLineCase& row : cases) {
        SCOPED_TRACE(row.name);
        const SRun run = Run(row.arguments);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.out.starts_with("usage: teskra-report <model file>"), row.usageOnStdout) << run.out;
        EXPECT_EQ(run.err.starts_with("usage: teskra-report <model file>"), row.usageOnStderr) << run.err;
    }

    const SRun missing = Run({(folder / "no_such_model.tkx").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no_such_model.tkx was not found."), std::string::npos) << missing.err;
}

// A DOS input file ended by the DOS end-of-file byte (Ctrl+Z), as DOS
// editors and COPY leave it, was "not a Teskra model or DOS input file": it
// reports as the same file without it, with LF or CR LF line ends.
TEST_F(TeskraReport, ADosInputFileEndedByCtrlZReportsAsTheFileWithoutIt)
{
    const fs::path seeds = fs::path(TESKRA_SOURCE_DIR) / "fuzz" / "seeds" / "dos_file";
    for (const char* seed : {"square_metric.dat", "rectangle_imperial_crlf.dat"}) {
        SCOPED_TRACE(seed);
        const std::string text = FileText(seeds / seed);
        fs::create_directories(folder / "plain");
        fs::create_directories(folder / "ended");
        WriteText(folder / "plain" / seed, text);
        WriteText(folder / "ended" / seed, text + "\x1A");
        const SRun plain = Run({(folder / "plain" / seed).string()});
        const SRun ended = Run({(folder / "ended" / seed).string()});
        EXPECT_EQ(ended.status, 0) << ended.err;
        EXPECT_EQ(ended.err, plain.err);
        EXPECT_NE(plain.out.find("Wedge Information"), std::string::npos) << plain.out.substr(0, 200);
        EXPECT_EQ(ended.out, plain.out);
    }
}

// A sanitizer reserves terabytes of address space for itself: under one,
// the tool cannot start with an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimitPossible = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceLimitPossible = false;
#else
constexpr bool kAddressSpaceLimitPossible = true;
#endif
#else
constexpr bool kAddressSpaceLimitPossible = true;
#endif

// A model file of 2 GiB (one that only begins as a model does): the tool
// read all of it to stamp it before the reader refused it by its size, and
// under a limit of 1 GB of address space it died of bad_alloc. It is
// refused by its size, with status 1, and nothing of it is read.
TEST_F(TeskraReport, AFileOfTwoGibibytesIsRefusedByItsSizeUnreadWithinOneGigabyte)
{
    if (!teskra::platform::AccessTimesShowReads(folder))
        GTEST_SKIP() << "the file system keeps no access times";
    const fs::path file = folder / "huge.tkx";
    WriteText(file, SquareExample());
    fs::resize_file(file, 2ull << 30);
    ASSERT_TRUE(teskra::platform::SetAccessTimeBack(file));
    const SRun run = kAddressSpaceLimitPossible ? RunWithAddressSpaceLimit(file.string()) : Run({file.string()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("huge.tkx is too large to be a Teskra model or DOS input file: it is 2147483648 bytes "
                           "(2048.0 MiB), and such a file holds at most 67108864 bytes (64.0 MiB)."),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(teskra::platform::ReadSinceSetBack(file)) << "the file was read";
}

}  // namespace
