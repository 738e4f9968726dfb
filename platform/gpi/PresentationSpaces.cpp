/*
 * Keeps presentation spaces behind handles. Lookups return shared ownership, so a space stays
 * alive during a drawing call even if its handle is removed meanwhile.
 */
#include "gpi/PresentationSpaces.h"

#include "gpi/HandleTable.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi_errors.h"

namespace platform::gpi {
namespace {

HandleTable<PresentationSpace>& Table() {
    static HandleTable<PresentationSpace> table(kPresentationSpaceKind);
    return table;
}

}  // namespace

HPS AddPresentationSpace(std::shared_ptr<PresentationSpace> ps) {
    return Table().Add(std::move(ps));
}

std::shared_ptr<PresentationSpace> FindPresentationSpace(HPS hps) {
    std::shared_ptr<PresentationSpace> ps = Table().Find(hps);
    if (!ps) ReportError(PMERR_INV_HPS);
    return ps;
}

bool RemovePresentationSpace(HPS hps, PresentationSpace::Kind kind) {
    std::shared_ptr<PresentationSpace> ps = Table().Find(hps);
    // A space of another kind gets the same error as an unknown handle, so DestroySurfacePS cannot
    // remove a window's space.
    if (!ps || ps->GetKind() != kind) {
        ReportError(PMERR_INV_HPS);
        return false;
    }
    return Table().Remove(hps) != nullptr;
}

}  // namespace platform::gpi
