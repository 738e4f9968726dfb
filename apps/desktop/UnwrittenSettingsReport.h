// Tells the user, on standard error, which settings of this run could not be written to the profile (it
// was locked by another program, full or read-only), so that a lost setting is never lost without a word.
#pragma once

namespace host {

// One line per cause, naming each setting as application/key; nothing when every write succeeded.
void ReportUnwrittenSettings();

}  // namespace host
