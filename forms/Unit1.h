// The main window: the map board, its controls and the ways out of the quiz.
#pragma once

#include "picture.h"
#include "quiz.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class TButton;
class TImage;
class TLabel;
class TShape;

class TForm1 : public QWidget, public quiz::Board {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The map picture, which start-up may decode ahead while the window is built.
    static toolkit::PictureFile mapFile() { return {QStringLiteral(":/assets/map.gif"), "gif"}; }

    quiz::Quiz &game() { return *game_; }
    const quiz::Quiz &game() const { return *game_; }

    TShape *dot(int n) const;
    TLabel *nameLabel(int n) const;

    // Controls, named as they are looked up.
    TImage *Image1 = nullptr;
    TImage *Logo = nullptr;
    TLabel *question = nullptr, *pays_a_voir = nullptr, *essai = nullptr;
    TLabel *messageerreur = nullptr, *Nbrerreur = nullptr, *messagereussi = nullptr, *Nbrreussi = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TShape *Shape1 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
    TButton *re_commencer = nullptr, *boutonPasse = nullptr, *boutonVoir = nullptr;
    TButton *BitBtn1 = nullptr, *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Aide1 = nullptr;

    // Event handlers.
    void FormCreate();
    void re_commencerClick() { game_->re_commencerClick(); }
    void spMouseUp(TShape *sender);
    void boutonPasseClick() { game_->boutonPasseClick(); }
    void boutonVoirClick() { game_->boutonVoirClick(); }
    void Aide1Click();
    void Label4Click();
    void LogoClick();
    void Button1Click();

    // Board
    void setColour(std::string_view name, quiz::Rgb colour) override;
    quiz::Rgb colour(std::string_view name) const override;
    void setEnabled(std::string_view name, bool enabled) override;
    void setVisible(std::string_view name, bool visible) override;
    void setCaption(std::string_view name, std::string_view utf8) override;
    std::string caption(std::string_view name) const override;

    using QWidget::setEnabled;
    using QWidget::setVisible;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildControls();
    void makeDot(int n);
    void makeName(int n);
    QWidget *control(std::string_view name) const;

    std::unique_ptr<quiz::Quiz> game_;
    QHash<QString, QWidget *> byName_;
};

extern TForm1 *Form1;
