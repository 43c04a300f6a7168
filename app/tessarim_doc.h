// The document. The game lives in the game state, so the document holds nothing: it is
// never modified, never asks to be saved, and has no command of its own.
#pragma once

namespace tessarim {

class CTessarimDoc final {
  public:
    // A new (empty) document: there is nothing to reinitialise.
    bool OnNewDocument() { return true; }
    bool IsModified() const { return false; }
};

}  // namespace tessarim
