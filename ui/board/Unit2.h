// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: two credits, each a link, and a button that hides the window.
#pragma once

#include <QWidget>

class TButton;
class TLabel;

// Link buffers shared by both windows: each opener copies its own address in just before use.
extern char adresse_web[204];
extern char adresse_mail[204];

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // Visible, in front, active, focus on "Retour"; an open window only comes to the front.
    void showAbout();

    TLabel *Label2;
    TButton *Button1;
    TLabel *Label1;
    TLabel *Label7;
    TLabel *Label8;

    void Button1Click();
    void Label8Click();
    void Label2Click();
    void Label2MouseMove();
    void Label8MouseMove();
    void FormMouseMove();

protected:
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeRows();
};

extern TForm2 *Form2;
