// The host's command line, parsed in the test process.
#include <gtest/gtest.h>

#include "HostOptions.h"

using host::Build;
using host::ParseHostOptions;
using host::Presenter;

TEST(HostOptions, NoArgumentsGiveTheDefaults) {
    const auto parsed = ParseHostOptions({});
    // The options are dereferenced below, so a refused command line must stop the test here.
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->build, Build::Warp);
    EXPECT_EQ(parsed.options->screenWidth, 1024);
    EXPECT_EQ(parsed.options->screenHeight, 768);
    EXPECT_EQ(parsed.options->presenter, Presenter::Automatic);
    EXPECT_TRUE(parsed.options->profilePath.empty());
}

TEST(HostOptions, NativeModeIsAPresenter) {
    for (const char* option : {"--native", "-n"}) {
        const auto parsed = ParseHostOptions({option});
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->presenter, Presenter::Native) << option;
        EXPECT_TRUE(parsed.options->monitor.empty());
    }
    const auto parsed = ParseHostOptions({"--native", "--monitor=DP-2"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->monitor, "DP-2");
}

TEST(HostOptions, LongShortAndInlineValuesAllWork) {
    // Mixes joined values ("--build=2x"), separate values ("-s" then "800x600") and flags without
    // one. "--headless" stands before "-t" and must not swallow it as a value.
    const auto parsed = ParseHostOptions({"--build=2x", "-s", "800x600", "--profile", "p.db", "--headless",
                                          "-t", "frames", "--rexx=install.rexx", "--release20"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->build, Build::TwoX);
    EXPECT_EQ(parsed.options->screenWidth, 800);
    EXPECT_EQ(parsed.options->screenHeight, 600);
    EXPECT_EQ(parsed.options->profilePath, "p.db");
    EXPECT_EQ(parsed.options->presenter, Presenter::Headless);
    EXPECT_EQ(parsed.options->tourFolder, "frames");
    EXPECT_EQ(parsed.options->rexxScript, "install.rexx");
    EXPECT_TRUE(parsed.options->release20);
}

// One refused command line and a part of its error text; only that part is compared, so the
// wording around it may change.
struct RefusedCase {
    std::vector<std::string> arguments;
    const char* errorMentions;
};

TEST(HostOptions, RefusedCommandLinesSayWhy) {
    const RefusedCase cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--monitor="}, "--monitor needs a value"},
        {{"-x"}, "unknown option '-x'"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--build=3x"}, "warp or 2x"},
        {{"--screen=100x100"}, "WIDTHxHEIGHT"},
        {{"--screen=1024x"}, "WIDTHxHEIGHT"},
        {{"--screen=99999x768"}, "WIDTHxHEIGHT"},
        {{"--profile"}, "--profile needs a value"},
        {{"--profile="}, "--profile needs a value"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--window", "--headless"}, "exclude each other"},
        {{"--native", "--window"}, "exclude each other"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const auto parsed = ParseHostOptions(c.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << parsed.error;
    }
}
