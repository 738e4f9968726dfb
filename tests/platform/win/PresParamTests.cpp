// Presentation parameters: inheritance from owner and parent, QPF_NOINHERIT, colour indices, removal,
// WM_PRESPARAMCHANGED and repainting, parameters given at creation, bad input.
#include <cstring>
#include <set>

#include "WinTest.h"
#include "platform/gpi_colors.h"

namespace wintest {
namespace {

// Stores, queries and removes presentation parameters on small window trees built per test, and
// checks the answers and the messages that follow. Colours go in through SetColor and come back
// through QueryColor, which turns any answer that is not a whole LONG into 0. Lookups are tried
// with and without QPF_NOINHERIT to tell a window's own value from one found further up. Message
// checks read the fixture's shared log, so where creation traffic is not itself under test it is
// taken out first. Refused calls are checked by their zero result and then by the error they
// leave.
constexpr LONG kTopColor = 0x112233;
// Differs from kTopColor so that an answer shows which window it came from; both are non-zero so
// that neither can be mistaken for QueryColor's 0.
constexpr LONG kOtherColor = 0x445566;

class PresParamTest : public WinTest {
  protected:
    // The data is this call's own parameter, so its address is dead once SetColor returns. Callers
    // get the raw BOOL, which lets the bad-input test use the same helper for calls that must
    // fail.
    static BOOL SetColor(HWND hwnd, ULONG id, LONG value) { return WinSetPresParam(hwnd, id, 4, &value); }

    // The 4-byte value answered for `id` (0 when none), and the id it was found under.
    static LONG QueryColor(HWND hwnd, ULONG id1, ULONG id2 = 0, ULONG fs = 0, ULONG* foundId = nullptr) {
        // Both start at 0 so that a query that writes nothing still gives defined results.
        LONG value = 0;
        ULONG id = 0;
        const ULONG cb = WinQueryPresParam(hwnd, id1, id2, &id, sizeof value, &value, fs);
        if (foundId != nullptr) *foundId = id;
        // A stored colour of 0 and no colour at all both come out as 0 here. A caller that must
        // tell them apart passes foundId, which is written before the size is checked and so is
        // set for failed queries too.
        return cb == sizeof value ? value : 0;
    }
};

// top ── child ── grandchild          (parents)
//  └ owned (a top-level window owned by top)
// other ── ownedByOther (a child of top, owned by other)
TEST_F(PresParamTest, ValueComesFromTheWindowThenItsOwnerElseItsParent) {
    const HWND top = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100, 0);
    const HWND child = CreateRecorder(top, 2, 0, 0, 50, 50, 0);
    const HWND grandchild = CreateRecorder(child, 3, 0, 0, 10, 10, 0);
    // Its parent is the desktop, so top's colour can reach it only through the owner given as the
    // last argument.
    const HWND owned = CreateRecorder(HWND_DESKTOP, 4, 0, 0, 10, 10, 0, top);
    const HWND other = CreateRecorder(HWND_DESKTOP, 5, 0, 0, 10, 10, 0);
    // Parent and owner hold different colours: the parent would give 0x112233, the owner 0x445566.
    // The last case expects the latter, which settles the order of the two.
    const HWND ownedByOther = CreateRecorder(top, 6, 0, 0, 10, 10, 0, other);
    ASSERT_TRUE(SetColor(top, PP_FOREGROUNDCOLOR, kTopColor));
    // Only top and other get a value of their own, so every other window's answer must be
    // inherited. For grandchild the search has to pass through child, which has nothing, before it
    // reaches top.
    ASSERT_TRUE(SetColor(other, PP_FOREGROUNDCOLOR, kOtherColor));

    struct Case {
        const char* what;
        HWND hwnd;
        ULONG fs;
        LONG expected;
    } cases[] = {
        {"own value", top, 0, kTopColor},
        {"own value, not inherited", top, QPF_NOINHERIT, kTopColor},
        {"from the parent", child, 0, kTopColor},
        {"from the parent's parent", grandchild, 0, kTopColor},
        {"nothing of its own", grandchild, QPF_NOINHERIT, 0},
        {"from the owner", owned, 0, kTopColor},
        {"the owner before the parent", ownedByOther, 0, kOtherColor},
    };
    // The name streamed after each check identifies the failing row, since all rows share this one
    // line.
    for (const Case& c : cases)
        EXPECT_EQ(QueryColor(c.hwnd, PP_FOREGROUNDCOLOR, 0, c.fs), c.expected) << c.what;
}

TEST_F(PresParamTest, NearestWindowAnswersAndIndicesBecomeRgbOnRequest) {
    const HWND top = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100, 0);
    const HWND child = CreateRecorder(top, 2, 0, 0, 50, 50, 0);
    // This window holds both an index and an RGB value, child holds only an index and top only an
    // RGB value. Each kind of precedence between id1, id2 and the parent can then be tested alone.
    const HWND both = CreateRecorder(top, 3, 0, 0, 50, 50, 0);
    ASSERT_TRUE(SetColor(top, PP_FOREGROUNDCOLOR, kTopColor));
    ASSERT_TRUE(SetColor(child, PP_FOREGROUNDCOLORINDEX, CLR_RED));
    // The index is stored before the RGB value, yet a later case that names the RGB as id1 expects
    // the RGB, so the order of the ids in the query decides.
    ASSERT_TRUE(SetColor(both, PP_FOREGROUNDCOLORINDEX, SYSCLR_WINDOW));
    ASSERT_TRUE(SetColor(both, PP_FOREGROUNDCOLOR, kOtherColor));

    struct Case {
        const char* what;
        HWND hwnd;
        // Both ids are looked for in one window before the search moves up. Asked for RGB as id1
        // and index as id2, child has only the index, so CLR_RED wins over top's 0x112233. With
        // QPF_ID2COLORINDEX it is answered as 0xFF0000, without it as the bare index.
        ULONG id1, id2, fs;
        // The id names the entry as stored: an index converted to RGB still reports the index id.
        // It is 0 when neither id is found.
        ULONG expectedId;
        LONG expected;
    } cases[] = {
        {"own index before the parent's RGB", child, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX,
         QPF_ID2COLORINDEX, PP_FOREGROUNDCOLORINDEX, 0xFF0000},
        {"index as stored", child, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX, 0, PP_FOREGROUNDCOLORINDEX,
         CLR_RED},
        {"pure RGB asked, same value", child, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX,
         QPF_ID2COLORINDEX | QPF_PURERGBCOLOR, PP_FOREGROUNDCOLORINDEX, 0xFF0000},
        {"system colour index as id1", both, PP_FOREGROUNDCOLORINDEX, 0, QPF_ID1COLORINDEX,
         PP_FOREGROUNDCOLORINDEX, WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOW, 0)},
        {"id1 first when one window has both", both, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX,
         QPF_ID2COLORINDEX, PP_FOREGROUNDCOLOR, kOtherColor},
        {"id2 alone", child, 0, PP_FOREGROUNDCOLOR, 0, PP_FOREGROUNDCOLOR, kTopColor},
        {"neither", child, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // QueryColor overwrites this even when nothing is found, so the last row expects 0 and a
        // leftover 99 would fail.
        ULONG id = 99;
        EXPECT_EQ(QueryColor(c.hwnd, c.id1, c.id2, c.fs, &id), c.expected) << c.what;
        EXPECT_EQ(id, c.expectedId) << c.what;
    }
}

TEST_F(PresParamTest, RemovingAnOwnValueUncoversTheInheritedOne) {
    const HWND top = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100, 0);
    const HWND child = CreateRecorder(top, 2, 0, 0, 50, 50, 0);
    ASSERT_TRUE(SetColor(top, PP_BACKGROUNDCOLOR, kTopColor));
    ASSERT_TRUE(SetColor(child, PP_BACKGROUNDCOLOR, kOtherColor));
    // Shows that the child's own value covers the inherited one before removal. Without this, the
    // check after removal would also pass if the child had never held a value.
    ASSERT_EQ(QueryColor(child, PP_BACKGROUNDCOLOR), kOtherColor);

    ASSERT_TRUE(WinRemovePresParam(child, PP_BACKGROUNDCOLOR));
    EXPECT_EQ(QueryColor(child, PP_BACKGROUNDCOLOR), kTopColor);
    // Confirms that the colour just read came from top and is not a remnant in the child.
    EXPECT_EQ(QueryColor(child, PP_BACKGROUNDCOLOR, 0, QPF_NOINHERIT), 0);
    // Removal looks only at the window's own values: the child still inherits a colour here, yet a
    // second removal fails.
    EXPECT_FALSE(WinRemovePresParam(child, PP_BACKGROUNDCOLOR));
    EXPECT_EQ(LastError(), PMERR_PARAMETER_OUT_OF_RANGE);
}

TEST_F(PresParamTest, ATextIsCutToTheBufferNeverOverrun) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 10, 10, 0);
    const char font[] = "24.Tms Rmn.Bold.Italic";
    // sizeof counts the terminating null, so 23 bytes are stored for 22 characters.
    ASSERT_TRUE(WinSetPresParam(w, PP_FONTNAMESIZE, sizeof font, const_cast<char*>(font)));
    char buffer[8];
    // The query is offered only 4 of the 8 bytes, and the filler in the other 4 reveals any write
    // past that limit.
    std::memset(buffer, '#', sizeof buffer);
    // The result is the number of bytes copied, 4, not the stored length of 23.
    EXPECT_EQ(WinQueryPresParam(w, PP_FONTNAMESIZE, 0, nullptr, 4, buffer, QPF_NOINHERIT), 4u);
    // The cut text "24.T" has no terminating null, so the string is built with an explicit length
    // instead of being read as a C string.
    EXPECT_EQ(std::string(buffer, sizeof buffer), "24.T####");
    char whole[64];
    // With room to spare, all 23 bytes arrive, including the null that the string comparison below
    // needs.
    EXPECT_EQ(WinQueryPresParam(w, PP_FONTNAMESIZE, 0, nullptr, sizeof whole, whole, 0), sizeof font);
    EXPECT_STREQ(whole, font);
}

// top (1) with children a (2, inherits), b (3, has its own value) and a's child grand (4); owned (5) is a
// top-level window owned by top. Created in this order, so owned is topmost on the desktop and b above a.
// top clips its children, so that repainting it alone does not repaint them.
TEST_F(PresParamTest, ChangeIsAnnouncedToTheWindowThenToThoseInheritingAndRepaintsThem) {
    const HWND top = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 100, 100, WS_VISIBLE | WS_CLIPCHILDREN);
    const HWND a = CreateRecorder(top, 2, 0, 0, 50, 50, WS_VISIBLE);
    const HWND b = CreateRecorder(top, 3, 50, 0, 50, 50, WS_VISIBLE);
    const HWND grand = CreateRecorder(a, 4, 0, 0, 10, 10, WS_VISIBLE);
    const HWND owned = CreateRecorder(HWND_DESKTOP, 5, 200, 0, 10, 10, WS_VISIBLE, top);
    // Set before the log is emptied, so that b's own announcement does not count below. From here
    // on b no longer depends on top's colour.
    ASSERT_TRUE(SetColor(b, PP_FOREGROUNDCOLOR, kOtherColor));
    // Lets the first paints finish before the log is cleared; otherwise they would look like
    // repaints caused by the change.
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    log.Take();

    const MPARAM fore = MPFROMLONG(PP_FOREGROUNDCOLOR);
    ASSERT_TRUE(SetColor(top, PP_FOREGROUNDCOLOR, kTopColor));
    // Checked before the queue is run, so the announcements must arrive during WinSetPresParam
    // itself. The order is top, then its owned window, then a followed by a's child. b is missing
    // because its own value hides the change.
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_PRESPARAMCHANGED, kWindow | kMp1, fore, nullptr, top},
                                {WM_PRESPARAMCHANGED, kWindow | kMp1, fore, nullptr, owned},
                                {WM_PRESPARAMCHANGED, kWindow | kMp1, fore, nullptr, a},
                                {WM_PRESPARAMCHANGED, kWindow | kMp1, fore, nullptr, grand}},
                               "WinSetPresParam on a window that others inherit from"));
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // A set, because the order of painting and repeated paints do not matter here, only which
    // windows are painted.
    std::set<HWND> painted;
    for (const LoggedMessage& m : log.Take()) {
        if (m.msg == WM_PAINT) painted.insert(m.hwnd);
    }
    // b must be absent: its colour did not change, and top's WS_CLIPCHILDREN keeps top's repaint
    // from reaching it.
    EXPECT_EQ(painted, (std::set<HWND>{top, a, grand, owned}));

    ASSERT_TRUE(WinRemovePresParam(b, PP_FOREGROUNDCOLOR));
    // Run before the check this time, so that one sequence covers both the announcement and the
    // paint that follows it.
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_PRESPARAMCHANGED, kWindow | kMp1, fore, nullptr, b},
                                {WM_PAINT, kPosted | kWindow, nullptr, nullptr, b}},
                               "WinRemovePresParam; b now inherits, nobody inherits from b"));
}

TEST_F(PresParamTest, ParametersGivenAtCreationAreThereWithoutAnnouncement) {
    platform::PresParamsRecord record;
    // The two calls chain on one record, giving a colour and a text entry, so that creation has to
    // walk past the first entry to reach the second.
    record.Color(PP_BACKGROUNDCOLOR, kTopColor).Text(PP_FONTNAMESIZE, "10.Helv");
    const HWND w = WinCreateWindow(HWND_DESKTOP, kRecorderClass, "", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP, 1,
                                   nullptr, record.Data());
    ASSERT_NE(w, NULLHANDLE);
    // A WM_PRESPARAMCHANGED for either entry would appear as an extra message and break this exact
    // sequence.
    EXPECT_TRUE(
        ExpectSequence(log, {{WM_CREATE}, {WM_SIZE}}, "WinCreateWindow with presentation parameters"));
    // QPF_NOINHERIT proves that the value belongs to the new window itself.
    EXPECT_EQ(QueryColor(w, PP_BACKGROUNDCOLOR, 0, QPF_NOINHERIT), kTopColor);
    char font[16] = {};
    // Seven characters of "10.Helv" plus the terminating null make 8.
    EXPECT_EQ(WinQueryPresParam(w, PP_FONTNAMESIZE, 0, nullptr, sizeof font, font, QPF_NOINHERIT), 8u);
    EXPECT_STREQ(font, "10.Helv");
}

TEST_F(PresParamTest, DamagedCreationRecordRefusesTheWindow) {
    struct Case {
        const char* what;
        platform::PresParamsRecord record;
        // Replaces the total length in the record's first ULONG; 0 leaves it as built. A total of
        // 12 cannot hold an eight-byte entry header plus the seven bytes of "8.Helv" with its
        // null, and 6 cannot hold even the header.
        ULONG totalOverride;
    } cases[] = {
        {"a colour of 3 bytes", platform::PresParamsRecord().Bytes(PP_FOREGROUNDCOLOR, "abc", 3), 0},
        {"attribute id 0", platform::PresParamsRecord().Color(0, 1), 0},
        {"an entry longer than the record", platform::PresParamsRecord().Text(PP_FONTNAMESIZE, "8.Helv"), 12},
        {"a cut entry header", platform::PresParamsRecord().Color(PP_FOREGROUNDCOLOR, 1), 6},
    };
    // Not const, because the length is patched inside the case's own record.
    for (Case& c : cases) {
        if (c.totalOverride != 0) std::memcpy(c.record.Data(), &c.totalOverride, sizeof(ULONG));
        EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, kRecorderClass, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1,
                                  nullptr, c.record.Data()),
                  NULLHANDLE)
            << c.what;
        EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETERS) << c.what;
    }
    // Refusal must come before any message: even a WM_CREATE for a window abandoned later would
    // show up here.
    EXPECT_TRUE(ExpectSequence(log, {}, "no window was created"));
}

TEST_F(PresParamTest, BadInputGivesFalseOrZeroWithErrorInformation) {
    const HWND w = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 10, 10, 0);
    const HWND gone = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 10, 10, 0);
    WinDestroyWindow(gone);
    // Storing this index succeeds. Only the last case, which asks for it as RGB, fails.
    ASSERT_TRUE(SetColor(w, PP_FOREGROUNDCOLORINDEX, CLR_DEFAULT));
    LONG value = 0;
    char text[] = "8.Helv";
    struct Case {
        const char* what;
        // Returning ULONG lets one check cover both the BOOL calls, which must give FALSE, and the
        // queries, which must give length 0. The lambdas refer to this test's locals, so they may
        // run only while it does.
        std::function<ULONG()> call;
        ULONG error;
    } cases[] = {
        {"set on a destroyed window", [&] { return ULONG(SetColor(gone, PP_FOREGROUNDCOLOR, 0)); },
         PMERR_INVALID_HWND},
        {"set on the desktop", [&] { return ULONG(SetColor(HWND_DESKTOP, PP_FOREGROUNDCOLOR, 0)); },
         PMERR_INVALID_HWND},
        {"set without data", [&] { return ULONG(WinSetPresParam(w, PP_FONTNAMESIZE, 7, nullptr)); },
         PMERR_INVALID_PARAMETERS},
        {"set a colour of 2 bytes", [&] { return ULONG(WinSetPresParam(w, PP_BACKGROUNDCOLOR, 2, &value)); },
         PMERR_INVALID_PARAMETERS},
        {"set nothing", [&] { return ULONG(WinSetPresParam(w, PP_FONTNAMESIZE, 0, text)); },
         PMERR_INVALID_PARAMETERS},
        {"remove from a destroyed window", [&] { return ULONG(WinRemovePresParam(gone, PP_FONTNAMESIZE)); },
         PMERR_INVALID_HWND},
        {"query a destroyed window", [&] { return WinQueryPresParam(gone, 1, 0, nullptr, 4, &value, 0); },
         PMERR_INVALID_HWND},
        {"query unknown flags", [&] { return WinQueryPresParam(w, 1, 0, nullptr, 4, &value, 0x100); },
         PMERR_INVALID_FLAG},
        {"query no id", [&] { return WinQueryPresParam(w, 0, 0, nullptr, 4, &value, 0); },
         PMERR_INVALID_PARAMETERS},
        {"query without a buffer", [&] { return WinQueryPresParam(w, 1, 0, nullptr, 4, nullptr, 0); },
         PMERR_INVALID_PARAMETERS},
        {"an index that names no colour",
         [&] {
             // The flag matters: without the request for conversion, an index is answered as
             // stored and there is nothing to fail.
             return WinQueryPresParam(w, PP_FOREGROUNDCOLORINDEX, 0, nullptr, 4, &value, QPF_ID1COLORINDEX);
         },
         PMERR_PARAMETER_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), 0u) << c.what;
        // Read straight after the call, before another window call can replace the error.
        EXPECT_EQ(LastError(), c.error) << c.what;
    }
}

}  // namespace
}  // namespace wintest
