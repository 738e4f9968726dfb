// tint2's figures read back from a page laid out as the X11 benchmark writes it: the row of the asked number
// of clients, and nothing where the page has no such row or the row cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "X11Reference.h"

namespace {

constexpr char kPage[] =
    "## Figures\n\n"
    "| bar | clients | RSS / PSS / USS, MiB | idle: CPU ticks (ms), context switches | CPU per show and "
    "hide, ms "
    "| edge -> shown, ms | away -> hidden, ms | new client -> drawn, ms |\n"
    "|---|---:|---:|---:|---:|---|---|---|\n"
    "| Dravlen | 20 | 12.97 / 5.16 / 4.07 | 1 (10 ms), 62 | 1.00 (2 ticks / 20) | 0.52 (0.38 - 2.82) | 0.31 "
    "| 5.78 |\n"
    "| tint2 | 20 | 17.57 / 5.91 / 3.74 | 1 (10 ms), 112 | 0.50 (1 ticks / 20) | 0.56 (0.47 - 0.85) | 101.34 "
    "| 17.80 |\n"
    "| tint2 | 200 | 19.36 / 7.74 / 5.57 | 1 (10 ms), 107 | 3.00 (6 ticks / 20) | 1.53 | 103.80 | 147.36 |\n"
    "| tint2 | 50 | not measured: tint2 is not installed | | | | | |\n";

class X11ReferenceTest : public ::testing::Test {
  protected:
    void SetUp() override { std::ofstream(page_) << kPage; }
    void TearDown() override { std::filesystem::remove(page_); }

    const std::string page_ =
        (std::filesystem::temp_directory_path() / ("x11-page-" + std::to_string(getpid()) + ".md")).string();
};

TEST_F(X11ReferenceTest, ReadsTheRowOfTheNumberOfClients) {
    struct Case {
        int clients;
        long uniqueKiB;
        long long cycleTicks;
    };
    // USS in KiB from MiB with two decimals: 3.74 MiB is 3829.76 KiB, 5.57 MiB 5703.68 KiB.
    for (const Case c : {Case{20, 3830, 1}, Case{200, 5704, 6}}) {
        SCOPED_TRACE(std::to_string(c.clients) + " clients");
        const std::optional<Tint2Figures> figures = Tint2FiguresFrom(page_, c.clients);
        ASSERT_TRUE(figures.has_value());
        EXPECT_EQ(figures->uniqueKiB, c.uniqueKiB);
        EXPECT_EQ(figures->cycleTicks, c.cycleTicks);
        EXPECT_EQ(figures->cycles, 20);
    }
}

TEST_F(X11ReferenceTest, NothingWithoutAReadableRow) {
    EXPECT_FALSE(Tint2FiguresFrom(page_, 100)) << "no row of 100 clients";
    EXPECT_FALSE(Tint2FiguresFrom(page_, 50)) << "tint2 not measured";
    EXPECT_FALSE(Tint2FiguresFrom(page_ + ".missing", 20)) << "no page";
}

}  // namespace
