// The dialog base: a window built from a template of controls placed in dialog units,
// with data exchange between fields and controls, a command map, and a modal run.
#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "res/Ids.h"
#include "res/Templates.h"

namespace linkpanel {

// The installed font that stands in for a template's face and size.
QFont DialogFont(const char* face, int points);

// Dialog base units of a font: x = average width of A-Za-z (rounded), y = line height.
struct BaseUnits {
    int x;
    int y;
};
BaseUnits DialogBaseUnits(const QFont& font);
// A rectangle in dialog units to pixels, as the dialog manager rounds it.
QRect DialogUnitsToPixels(const BaseUnits& units, int x, int y, int width, int height);

// How much wider and taller than its dialog units a dialog is laid out, so that texts longer
// than the English ones fit; 1 and 1 for texts that fit as they are.
struct Stretch {
    double x = 1;
    double y = 1;
    bool none() const { return x == 1 && y == 1; }
};
// As above, in units stretched by `stretch`; exactly the plain conversion when it is none.
QRect DialogUnitsToPixels(const BaseUnits& units, const Stretch& stretch, int x, int y, int width,
                          int height);

// The room a text of a control of this kind takes: its width and its line height, in the
// font's own metrics and those of any font that stands in for missing characters.
QSize TextExtent(const QFont& font, const QString& text);

// An icon control. Its icon is rendered at the control's size when it is first painted, not
// when the dialog is built: a dialog renders nothing until it is on screen, and a picture
// removed before that (the main window's link pictures) is never rendered.
class IconControl : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void SetIcon(const QIcon& icon);
    const QIcon& Icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
};

// A static text. One given the keyboard focus (a read-only field a screen reader reaches by
// Tab) shows the style's focus frame while it has it.
class TextControl : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A group box. Under Fusion it draws its frame from Fusion's own picture, read as a PNG
// rather than probed by every image-format plugin; it looks exactly the same.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int GROUP_BOX_TOP_MARGIN = 3;
};

class CDialog;

// One exchange between a dialog's controls and its fields; once a validation fails, every
// later call in the same exchange does nothing.
class DataExchange {
public:
    DataExchange(CDialog& dialog, bool save) : dialog_(dialog), save_(save) {}
    bool save() const { return save_; }
    bool failed() const { return failed_; }

    // A text control (label, edit, drop-down list's selected text), shown and sent as
    // TextCoding.h says. On save with maxLength > 0 a text of more bytes fails with a
    // message and selects the control's text.
    void Text(int id, std::string& field, int maxLength = 0);
    // A text control showing one of the record's own texts (StateTexts.h), translated; a
    // pull gives back the record's text.
    void StateText(int id, std::string& field);
    void Check(int id, bool& field);

private:
    CDialog& dialog_;
    bool save_;
    bool failed_ = false;
};

enum class ControlEvent { Clicked };

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);

    // Runs the dialog in its own event loop; returns the code given to EndDialog. It blocks
    // the windows of its parent's family (all of the program's when it has no parent),
    // never a window of no owner such as the PPPoE alert.
    int DoModal();
    void EndDialog(int code);
    // The exchange with save = false pushes fields into controls, save = true pulls them.
    bool UpdateData(bool save);

    QWidget* GetDlgItem(int id) const;
    // The shown static text tied to a control as its label, or null.
    QLabel* LabelOf(const QWidget* control) const;
    const DialogTemplate& Template() const { return *template_; }
    // A template text in the user's language: its translation in the dialog's context, or
    // the English text itself.
    QString Translated(const char* text) const;
    // The dialog's base units; the first call places the controls (see LayOut).
    const BaseUnits& Units();
    // How much the dialog was stretched for its texts; placed as Units() says.
    const Stretch& TextStretch();

    // Places the window and its controls in pixels from their dialog units, and renders the
    // pictures that size them. Done once, at the first showing at the latest: it needs the
    // font's metrics, and the main window's start-up adds the tray icon before it shows.
    // Where a translated text is longer or taller than its control, every unit is stretched
    // alike until it fits, within the screen; in a right-to-left language the placement is
    // mirrored.
    void LayOut();
    void setVisible(bool visible) override;

protected:
    virtual void DoDataExchange(DataExchange& /*dx*/) {}
    // Base: pushes the fields. Called before the window first shows.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The close box; the base treats it as Cancel.
    virtual void OnClose();

    void MapCommand(int id, ControlEvent event, std::function<void()> handler);
    // A text the control `id` will be given later, which LayOut makes room for as for the
    // template's own.
    void ReserveText(int id, const QString& text);
    void Dispatch(int id, ControlEvent event);

    void reject() override;
    void showEvent(QShowEvent* event) override;
    // The main window runs without blocking other windows; every other dialog is modal.
    bool modal_ = true;
    void accept() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build();
    void TieLabels();
    std::vector<QRect> PlaceAt(const Stretch& stretch) const;
    Stretch GrowToFit(std::vector<QRect>& rects, const Stretch& stretch) const;

    const DialogTemplate* template_;
    BaseUnits units_{};
    Stretch stretch_;
    bool laidOut_ = false;
    std::vector<std::pair<int, QString>> reserved_;
    std::map<int, QWidget*> controls_;
    // Every control with its template entry, for LayOut.
    std::vector<std::pair<QWidget*, const ControlTemplate*>> placed_;
    std::map<std::pair<int, ControlEvent>, std::function<void()>> commands_;
    QEventLoop* loop_ = nullptr;
    bool ended_ = false;
    int endCode_ = 0;
};

}  // namespace linkpanel
