// The module's export table: DRAVLEN reaches every export by its ordinal through it.
#include "HookExports.h"
#include "platform/dos_module.h"

namespace {

// The cast to PFN drops each signature, so a caller has to cast back to the matching PFN_ type of
// HookExports.h before calling. The compiler does not notice an ordinal paired with the wrong
// function. The row with ordinal 0 closes the table, as its length is not handed out; new entries
// go before it.
const EXPORTENTRY kExports[] = {
    {ORD_HOOKINSTALL, "HookInstall", reinterpret_cast<PFN>(&HookInstall)},
    {ORD_HOOKREMOVE, "HookRemove", reinterpret_cast<PFN>(&HookRemove)},
    {ORD_HOOKSETNEWDRAVLENLOCATION, "HookSetNewDravlenLocation",
     reinterpret_cast<PFN>(&HookSetNewDravlenLocation)},
    {ORD_HOOKSHOWDRAVLENACKNOWLEDGE, "HookShowDravlenAcknowledge",
     reinterpret_cast<PFN>(&HookShowDravlenAcknowledge)},
    {ORD_HOOKENABLEINPUTHOOK, "HookEnableInputHook", reinterpret_cast<PFN>(&HookEnableInputHook)},
    {ORD_HOOKENABLEHOTKEYS, "HookEnableHotKeys", reinterpret_cast<PFN>(&HookEnableHotKeys)},
    {ORD_HOOKSETHOTKEYS, "HookSetHotKeys", reinterpret_cast<PFN>(&HookSetHotKeys)},
    {ORD_HOOKSETDELAY, "HookSetDelay", reinterpret_cast<PFN>(&HookSetDelay)},
    {ORD_HOOKVERSION, "HookVersion", reinterpret_cast<PFN>(&HookVersion)},
    {0, nullptr, nullptr},
};

}  // namespace

extern "C" const EXPORTENTRY* DosExportTable() {
    return kExports;
}
