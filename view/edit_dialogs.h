// The one message the edit commands show: a pasted board that does not parse. Behind an
// interface, so that tests can stand in for the modal box.
#pragma once

#include <QString>

#include "model/board_text.h"

class QWidget;

namespace tessarim {

class EditDialogs {
  public:
    virtual ~EditDialogs() = default;
    virtual void ShowPasteFailure(QWidget* owner, const QString& reason) = 0;
};

class MessageBoxEditDialogs final : public EditDialogs {
  public:
    void ShowPasteFailure(QWidget* owner, const QString& reason) override;
};

// Why a text is no board, in the window's language.
QString PasteFaultText(const BoardTextFault& fault);

}  // namespace tessarim
