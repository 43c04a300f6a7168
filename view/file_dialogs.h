// What the file commands ask of the player: a path to open or to save to, and, when a save
// fails, a word about it. Behind an interface so that tests drive the commands without a
// dialog.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tessarim {

class PuzzleFileDialogs {
  public:
    virtual ~PuzzleFileDialogs() = default;
    // The full path chosen, or nothing when the player cancelled.
    virtual std::optional<QString> ChooseOpenPath(QWidget* owner, const QString& startFolder) = 0;
    virtual std::optional<QString> ChooseSavePath(QWidget* owner, const QString& startFolder) = 0;
    // `reason` is the file layer's own explanation, for the details. A failed save never
    // touches the file at `path`, so whatever is there now is the old one, kept.
    virtual void ShowSaveFailure(QWidget* owner, const QString& path, const QString& reason) = 0;
    // Another window of the player keeps its game between sessions: this one's is not kept.
    // Said once, without holding up the game.
    virtual void ShowKeptElsewhere(QWidget* owner) = 0;
    // The kept game's lock cannot be used (it is no small regular file, or cannot be made):
    // this window's game is not kept. `reason` says what happened. Said the same way.
    virtual void ShowKeptGameUnusable(QWidget* owner, const QString& reason) = 0;
};

// Qt's file dialog, made afresh for every command: the one filter PuzzleFileFilter() (the .sm2
// of the original layout and the .sum the game saves), names without an extension get ".sum",
// and overwriting asks first.
class QtPuzzleFileDialogs final : public PuzzleFileDialogs {
  public:
    std::optional<QString> ChooseOpenPath(QWidget* owner, const QString& startFolder) override;
    std::optional<QString> ChooseSavePath(QWidget* owner, const QString& startFolder) override;
    void ShowSaveFailure(QWidget* owner, const QString& path, const QString& reason) override;
    void ShowKeptElsewhere(QWidget* owner) override;
    void ShowKeptGameUnusable(QWidget* owner, const QString& reason) override;
};

// "データファイル (*.sm2 *.sum)", in the window's language ("Data Files (*.sm2 *.sum)").
QString PuzzleFileFilter();
inline constexpr const char* kPuzzleFileSuffix = "sum";

}  // namespace tessarim
