// The desktop operations as the core calls them: each reads or changes the record under
// its lock, then calls the main window's desktop outside the lock.
#pragma once

#include "state/Desktop.h"

namespace linkpanel {

// The record's mainWindow for the length of one call, or the do-nothing desktop while there
// is none. While a lease is held, DetachMainWindow waits: the desktop it points at cannot
// be taken down under a caller that read the pointer a moment before it was cleared.
class DesktopLease {
public:
    explicit DesktopLease(Desktop* desktop) : desktop_(desktop) {}
    DesktopLease(const DesktopLease&) = delete;
    DesktopLease& operator=(const DesktopLease&) = delete;
    ~DesktopLease();
    Desktop* operator->() const;

private:
    Desktop* desktop_;  // null: the do-nothing desktop, nothing to give back
};

DesktopLease CurrentDesktop();

// Clears the record's mainWindow and returns once no call into the desktop it held is
// under way. Call it before taking that desktop or its windows down; the calls that follow
// reach the do-nothing desktop. Never call it from inside a desktop operation.
void DetachMainWindow();

void PushMainWindow();
// The picture and the tray reach the desktop in the order they are read from the record,
// whichever threads call: the last request of each is the record's last state.
void SetLinkPicture(LinkPicture which, bool shown);
// Builds the status-form tooltip from the record and updates the tray with it.
void ComposeAndUpdateTray();
void PushSettingsDialog();
// Shows the alert and waits until it is dismissed: true then; false when it was never
// answered (no window to show it, or the window went away with it up).
bool ShowPppoeAlert();

}  // namespace linkpanel
