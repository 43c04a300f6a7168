/*
 * Turns a pasted text's parse fault into a sentence for the player, and shows such a reason in a
 * warning box. The two functions don't call each other: a caller builds the text with
 * PasteFaultText and hands it to ShowPasteFailure as the reason. Texts are looked up under the
 * "tessarim::Messages" context with the Japanese wording as the key, so changing a literal here
 * also means changing its translation entry.
 */
#include "view/edit_dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tessarim {

// Blocks until the player dismisses the box, since the static warning() runs its own event loop.
void MessageBoxEditDialogs::ShowPasteFailure(QWidget* owner, const QString& reason) {
    QMessageBox::warning(
        owner, QStringLiteral("Tessarim"),
        QCoreApplication::translate("tessarim::Messages", "盤面を貼り付けられません。\n%1")
            .arg(reason));
}

QString PasteFaultText(const BoardTextFault& fault) {
    using Kind = BoardTextFaultKind;
    // The arg() overload that fills several places at once takes strings only, so the numbers are
    // converted first.
    const auto number = [](int n) { return QString::number(n); };
    // Every part in one pass of arg(), so that a token holding "%1" shows as it is.
    const QString line = number(fault.line);
    const QString token = number(fault.token);
    // Read as UTF-8; bytes that don't decode show as replacement characters.
    const QString text = QString::fromStdString(fault.text);
    switch (fault.kind) {
        // An `expected` of 0 stands for a board of any size. There is no line count to quote then,
        // so the classic board's is named instead.
        case Kind::Empty:
            return QCoreApplication::translate("tessarim::Messages",
                                               "盤の行がありません。盤は %1 行です。")
                .arg(number(fault.expected > 0 ? fault.expected : kClassicVisibleSide));
        case Kind::LineCount:
            // The bounds are one more than the field's side because the text also holds the frame
            // of black cells: a field 9 cells high takes 10 lines.
            if (fault.expected == 0) {
                // A board of any size: from the smallest field's lines to the largest's.
                return QCoreApplication::translate(
                           "tessarim::Messages", "盤は %1 行から %2 行までですが、%3 行あります。")
                    .arg(number(kMinField + 1), number(kMaxField + 1), number(fault.value));
            }
            return QCoreApplication::translate("tessarim::Messages",
                                               "盤は %1 行ですが、%2 行あります。")
                .arg(number(fault.expected), number(fault.value));
        case Kind::TokenCount:
            // The same two cases as for the lines, here for the cells across one line. `value` is
            // the count found, so a line of 8 cells on a board expecting 10 reports 8 and 10.
            if (fault.expected == 0) {
                return QCoreApplication::translate(
                           "tessarim::Messages",
                           "%1 行目にはマスが %2 個あります。盤の行は %3 から %4 マスです。")
                    .arg(line, number(fault.value), number(kMinField + 1), number(kMaxField + 1));
            }
            return QCoreApplication::translate(
                       "tessarim::Messages",
                       "%1 行目にはマスが %2 個あります。盤の行は %3 マスです。")
                .arg(line, number(fault.value), number(fault.expected));
        case Kind::NotACell:
            return QCoreApplication::translate(
                       "tessarim::Messages",
                       "%1 行目の %2 番目「%3」はマスの書き方ではありません。")
                .arg(line, token, text);
        case Kind::SumOutsidePalette:
        // Both kinds share their sentences and differ only in the range quoted: kFewestSum to
        // kMostSum for the palette, 1 to 127 for a clue byte.
        case Kind::SumOutsideClueByte: {
            // Any clue byte is the fixtures' range; a paste takes the palette's.
            const bool palette = fault.kind == Kind::SumOutsidePalette;
            const QString fewest = number(palette ? kFewestSum : 1);
            const QString most = number(palette ? kMostSum : 127);
            const QString sum = QString::fromStdString(fault.sum);
            // Down and across each have a whole sentence of their own. The places %1 to %6 mean
            // the same in both, so a change to the argument order must be made in each.
            if (fault.side == SumSide::Down) {
                return QCoreApplication::translate(
                           "tessarim::Messages",
                           "%1 行目の %2 番目「%3」の縦の合計 %4 は使えません。"
                           "合計は %5 から %6 までです。")
                    .arg(line, token, text, sum, fewest, most);
            }
            return QCoreApplication::translate("tessarim::Messages",
                                               "%1 行目の %2 番目「%3」の横の合計 %4 は使えません。"
                                               "合計は %5 から %6 までです。")
                .arg(line, token, text, sum, fewest, most);
        }
        case Kind::FrameNotBlack:
            return QCoreApplication::translate("tessarim::Messages",
                                               "%1 行目の %2 番目「%3」は黒いマスにしてください。"
                                               "一番上の行と左端の列は黒いマスです。")
                .arg(line, token, text);
    }
    // Each case above returns, so only a kind without a case gets here, and its text is empty.
    return {};
}

}  // namespace tessarim
