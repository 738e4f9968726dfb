/*
 * Turns a failure message of the bar thread into a box on the screen. ReportBarThreadFailure looks
 * up the report by message number and ignores a number that has none. A report with a noBufferText
 * goes to ShowLocatedReport, which looks up the module around the exception address; the others
 * show their fixed text.
 */
#include "wps/ReportBarThreadFailure.h"

#include "foundation/ErrorBox.h"
#include "foundation/ErrorBoxStyle.h"
#include "foundation/FailureReports.h"
#include "platform/dos_memory.h"
#include "platform/dos_module.h"
#include "platform/win_msgbox.h"

namespace {

constexpr ULONG kModuleNameSize = 260;

// The report with the module, object and offset of the exception address.
void ShowLocatedReport(const FailureReport& report, PVOID exceptionAddress, PVOID faultAddress) {
    PVOID buffer = nullptr;
    if (DosAllocMem(&buffer, kModuleNameSize, PAG_COMMIT | PAG_READ | PAG_WRITE) != 0) {
        // Without a buffer for the module name, the ready-made text is shown, which needs no
        // formatting.
        WinMessageBox(HWND_DESKTOP, NULLHANDLE, report.noBufferText, kProductCaption, 0, MB_ERROR);
        return;
    }
    PCH moduleName = static_cast<PCH>(buffer);
    // If the query fills in nothing, the box shows an empty name, object 1 and offset 0.
    moduleName[0] = '\0';
    HMODULE hmod = NULLHANDLE;
    ULONG object = 0;
    ULONG offset = 0;
    DosQueryModFromEIP(&hmod, &object, kModuleNameSize, moduleName, &offset, exceptionAddress);
    // The access violation text takes one more argument, the fault address; the argument order
    // must match the report's format.
    if (report.msg == WM_REPORT_ACCESS_VIOLATION)
        ErrorBox(report.text, PCSZ(moduleName), exceptionAddress, faultAddress, object + 1, offset);
    else
        ErrorBox(report.text, PCSZ(moduleName), exceptionAddress, object + 1, offset);
    DosFreeMem(buffer);
}

}  // namespace

void ReportBarThreadFailure(ULONG msg, MPARAM exceptionAddress, MPARAM faultAddress) {
    const FailureReport* report = FailureReportForMessage(msg);
    if (!report) return;
    if (report->noBufferText)
        ShowLocatedReport(*report, PVOIDFROMMP(exceptionAddress), PVOIDFROMMP(faultAddress));
    else
        ErrorBox(report->text);
}
