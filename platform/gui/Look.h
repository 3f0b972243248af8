// The program's look: the few colours and the Verdana font that every window
// and page shares, so that a page and the main window never drift apart.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace look {

inline const QColor kNavy(0, 0, 128);         // captions, links, the selection
inline const QColor kMaroon(128, 0, 0);       // group-box titles, the best rate, node texts
inline const QColor kCream(255, 251, 240);    // read-out panels and the rate table
inline const QColor kLightRed(255, 193, 193); // a selected best rate
inline const QColor kBlack(0, 0, 0);
inline const QColor kPaleBlue(222, 235, 250); // the navigation list

// Verdana, falling back to a sans-serif face where it is not installed;
// pointSize 0 keeps the application's size.
QFont VerdanaFont(bool bold = false, int pointSize = 0);

// The colour of a label's text or a group box's title (the window-text role only,
// so that the controls inside keep theirs).
void SetTextColor(QWidget* widget, const QColor& color);
// The colour of every text of a control: labels, edits, lists and buttons.
void SetAllTextColors(QWidget* widget, const QColor& color);

}  // namespace look
