#pragma once

class Dialog;
class DialogCallback;

// The one-button 392 x 322 notice "you don't have enough coins" (user number 105) at the
// visible area's bottom-left corner, answering to `callback`; not yet added to a parent.
Dialog* makeCoinsMissingDialog(DialogCallback* callback);
