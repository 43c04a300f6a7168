// The document. The game lives in the game state, so the document holds nothing: it is
// never modified, never asks to be saved, and handles no command of its own.
#pragma once

#include "view/command_target.h"

namespace tessarim {

class CTessarimDoc final : public CommandTarget {
  public:
    // A new (empty) document: there is nothing to reinitialise.
    bool OnNewDocument() { return true; }
    bool IsModified() const { return false; }

    bool OnCmdMsg(int /*id*/) override { return false; }
};

}  // namespace tessarim
