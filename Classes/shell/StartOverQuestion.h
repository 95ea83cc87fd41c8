#pragma once

class DialogCallback;
namespace engine {
class Node;
}

// The back key's "start over?" question: a 392 x 282 two-button dialog at the visible
// area's bottom-left corner, added to `parent` at z 9999, answering to `callback`.
// Returns the dialog node, or null when it could not be shown.
engine::Node* showStartOverDialog(engine::Node* parent, DialogCallback* callback, int userNumber);

// True when `sender` is a layout button carrying the given tag.
bool isNextButton(const engine::Node* sender, int tag);
