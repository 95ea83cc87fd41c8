#pragma once

class DialogCallback;
namespace engine {
class Node;
}

// A back-key question: a 392 x 282 two-button dialog with `text` at the visible area's
// bottom-left corner, added to `parent` at z 9999, answering to `callback`.
// Returns the dialog node, or null when it could not be shown.
engine::Node* showQuestionDialog(engine::Node* parent, DialogCallback* callback, int userNumber,
                                 const char* text);

// The step screens' "Are you sure you want to start over?".
engine::Node* showStartOverDialog(engine::Node* parent, DialogCallback* callback, int userNumber);

// True when `sender` is a layout button carrying the given tag.
bool isNextButton(const engine::Node* sender, int tag);
