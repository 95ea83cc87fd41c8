#pragma once

class DialogCallback;
class Dialog;
namespace engine {
class Node;
}

// User number of the not-enough-coins notice.
constexpr int kCoinsDialog = 105;

// The notice that coins are missing, with one OK button, against the left and bottom edges
// of the visible area, added to `parent` at z 9999. Null when no parent is given.
Dialog* showCoinsDialog(engine::Node* parent, DialogCallback* callback);
