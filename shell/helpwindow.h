// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

// The help in Slovak: the rules for the groups, the organiser's guide, the keys and the exit codes,
// from the page the package also installs under /usr/share/doc/kavernik/. A window of its own
// beside the game; closing it only hides it, and Escape closes it as a dialog's would.
class HelpWindow : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *game);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
