// The one message the edit commands show: a pasted board that does not parse. Behind an
// interface, so that tests can stand in for the modal box.
#pragma once

#include <QString>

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

}  // namespace tessarim
