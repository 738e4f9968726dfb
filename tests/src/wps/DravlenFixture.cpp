#include "DravlenFixture.h"

#include "wps/DravlenClass.h"
#include "wps/DravlenConstants.h"
#include "wps/ProcessWords.h"

void DravlenFixture::SetUp() {
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    platform::sim::EchoMessageBoxes(false);
    platform::sim::ClearMessageBoxes();
    ResetStandInBars();
    SOMClass* cls = DravlenNewClass(kClassMajorVersion, kClassMinorVersion);
    ASSERT_NE(cls, nullptr);
    wpclsInitData(cls);
    object = wpclsNew(cls, "Dravlen");
}

void DravlenFixture::TearDown() {
    if (fBarRunning) wpClose(object);
    wpDelete(object);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

HWND DravlenFixture::OpenAndWaitForBar() {
    StandInBars().inMessageLoop = false;
    const HWND frame = wpOpen(object, NULLHANDLE, OPEN_DEFAULT, 0);
    if (frame) StandInBars().inMessageLoop.wait(false);
    return frame;
}

void DravlenFixture::DispatchUntilDestroyed(HWND frame) {
    QMSG qmsg;
    while (WinIsWindow(hab, frame) && WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
}

bool DravlenFixture::IsShownOpen() const {
    return wpFindUseItem(object, USAGE_OPENVIEW, nullptr) != nullptr;
}

std::vector<std::string> ShownBoxes() {
    std::vector<std::string> lines;
    for (const auto& box : platform::sim::MessageBoxes()) lines.push_back(box.caption + "|" + box.text);
    return lines;
}
