#include "ui/CDialog.h"

#include <qdrawutil.h>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>
#include <algorithm>

#include "platform/FontConfiguration.h"
#include "res/Pictures.h"
#include "ui/MessageBox.h"
#include "ui/TextCoding.h"

namespace linkpanel {

QFont DialogFont(const char* face, int points) {
    // Neither face exists on Linux. Both map to Liberation Sans (fonts-liberation), sized in
    // pixels so the layout does not depend on the screen's dots per inch; the sizes are those
    // at which every fixed text of the templates fits its box (a test checks that).
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    if (QString::fromLatin1(face) == QStringLiteral("System")) {
        font.setPixelSize(points + 3);  // 10 -> 13 px
    } else {
        font.setPixelSize(points + 3);  // 8 -> 11 px
    }
    return font;
}

BaseUnits DialogBaseUnits(const QFont& font) {
    QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int total = metrics.horizontalAdvance(letters);
    return {(total + 26) / 52, metrics.height()};
}

namespace {

// Fusion draws a group box's frame from a picture it loads by file name alone, so the image
// reader first offers it to every image-format plugin: four libraries loaded at the main
// window's first paint, 1.4 ms. Read as what it is, a PNG, the same picture costs 0.3 ms.
// Null when it cannot be read; then the style draws the frame itself.
const QPixmap& FusionGroupBoxFrame() {
    static const QPixmap frame = [] {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }();
    return frame;
}

int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}
}  // namespace

void GroupBox::paintEvent(QPaintEvent* event) {
    QStyle* own = style();
    if (own->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0 ||
        FusionGroupBoxFrame().isNull()) {
        QGroupBox::paintEvent(event);
        return;
    }
    // The frame as Fusion draws it, from the picture read above; the style draws the rest.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    int top = GROUP_BOX_TOP_MARGIN;
    if (isCheckable() || !title().isEmpty()) {
        top += std::max(own->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                        option.fontMetrics.height());
    }
    const QRect frame =
        own->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    qDrawBorderPixmap(&painter, frame.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                      FusionGroupBoxFrame());
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void IconControl::SetIcon(const QIcon& icon) {
    icon_ = icon;
    update();
}

void IconControl::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (icon_.isNull()) {
        return;
    }
    const int side = std::min(width(), height());
    QPainter painter(this);
    painter.drawPixmap(0, 0, icon_.pixmap(side, side));
}

QRect DialogUnitsToPixels(const BaseUnits& units, int x, int y, int width, int height) {
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(width, units.x, 4),
                 MulDiv(height, units.y, 8));
}

void DataExchange::Text(int id, std::string& field, int maxLength) {
    if (failed_) {
        return;
    }
    QWidget* w = dialog_.GetDlgItem(id);
    if (w == nullptr) {
        return;
    }
    if (!save_) {
        const QString text = ShownText(field);
        RememberBytes(w, text, field);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setCurrentIndex(combo->findText(text));
        } else {
            w->setWindowTitle(text);
        }
        return;
    }
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        text = edit->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        text = combo->currentText();
    }
    // The limit is the field's width in bytes.
    std::string bytes = BytesFor(w, text);
    if (maxLength > 0 && bytes.size() > static_cast<std::size_t>(maxLength)) {
        failed_ = true;
        ShowMessageBox(&dialog_,
                       QStringLiteral("Please enter no more than %1 characters.").arg(maxLength),
                       ApplicationName(), QMessageBox::Warning);
        w->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->selectAll();
        }
        return;
    }
    field = std::move(bytes);
}

void DataExchange::Check(int id, bool& field) {
    if (failed_) {
        return;
    }
    auto* box = qobject_cast<QAbstractButton*>(dialog_.GetDlgItem(id));
    if (box == nullptr) {
        return;
    }
    if (save_) {
        field = box->isChecked();
    } else {
        box->setChecked(field);
    }
}

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent), template_(FindDialogTemplate(templateId)) {
    Q_ASSERT(template_ != nullptr);
    Build();
}

void CDialog::Build() {
    const DialogTemplate& t = *template_;
    setWindowTitle(QString::fromLatin1(t.caption));
    Qt::WindowFlags flags =
        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= (t.frame & FRAME_APP_WINDOW) != 0 ? Qt::Window : Qt::Dialog;
    if ((t.frame & FRAME_MINIMIZE_BOX) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    setFont(DialogFont(t.fontFace, t.fontPoints));

    for (const ControlTemplate& c : t.controls) {
        const QString text = QString::fromLatin1(c.text);
        QWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton: {
                auto* b = new QPushButton(text, this);
                b->setAutoDefault(true);  // Enter presses the focused push button
                b->setDefault(c.kind == ControlKind::DefaultPushButton);
                const int id = c.id;
                connect(b, &QPushButton::clicked, this,
                        [this, id] { Dispatch(id, ControlEvent::Clicked); });
                w = b;
                break;
            }
            case ControlKind::Label: {
                auto* l = new QLabel(text, this);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                l->setWordWrap((c.styles & STYLE_NO_WRAP) == 0);
                w = l;
                break;
            }
            case ControlKind::GroupBox:
                // Titled when the dialog is placed: a title is measured as it is set, and
                // the first measurement loads the font database (2 ms).
                w = new GroupBox(this);
                break;
            case ControlKind::Edit:
            case ControlKind::PasswordEdit:
            case ControlKind::IpAddress: {
                auto* e = new QLineEdit(this);
                if (c.kind == ControlKind::PasswordEdit) {
                    e->setEchoMode(QLineEdit::Password);
                }
                w = e;
                break;
            }
            case ControlKind::CheckBox:
                w = new QCheckBox(text, this);
                break;
            case ControlKind::RadioButton:
                w = new QRadioButton(text, this);
                break;
            case ControlKind::DropDownList:
                w = new QComboBox(this);
                break;
            case ControlKind::Icon: {
                auto* l = new IconControl(this);
                l->SetIcon(IconResource(c.resource));
                w = l;
                break;
            }
            case ControlKind::Bitmap: {
                auto* l = new QLabel(this);
                l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                l->setAccessibleName(QStringLiteral("Logo"));  // bitmap 170 is the logo
                w = l;
                break;
            }
        }
        placed_.push_back({w, &c});
        if (c.styles & STYLE_HIDDEN) {
            w->hide();
        }
        if (c.styles & STYLE_DISABLED) {
            w->setEnabled(false);
        }
        if (c.id != ID_STATIC) {
            controls_[c.id] = w;
        }
    }
    MapCommand(IDOK, ControlEvent::Clicked, [this] { OnOK(); });
    MapCommand(IDCANCEL, ControlEvent::Clicked, [this] { OnCancel(); });
    TieLabels();
}

// A screen reader names a control by its label only when the two are tied. The label of a
// control is the shown static text nearest to its left whose middle lies within the
// control's first line; it becomes the label's buddy (a labelled-by relation) and an edit's
// name. Qt on Linux names a drop-down list by its value whatever it is given; readers take
// the list's label from the relation.
void CDialog::TieLabels() {
    constexpr int LINE = 12;  // a drop-down list's template height is its opened list's
    for (const auto& [control, c] : placed_) {
        const bool named = c->kind == ControlKind::Edit || c->kind == ControlKind::PasswordEdit ||
                           c->kind == ControlKind::IpAddress ||
                           c->kind == ControlKind::DropDownList;
        if (c->id == ID_STATIC || (c->styles & STYLE_HIDDEN) != 0 ||
            (!named && c->kind != ControlKind::Label)) {
            continue;
        }
        QLabel* label = nullptr;
        int labelX = -1;
        for (const auto& [other, o] : placed_) {
            const int middle = o->y + o->height / 2;
            if (o->id == ID_STATIC && o->kind == ControlKind::Label &&
                (o->styles & STYLE_HIDDEN) == 0 && o->x < c->x && o->x > labelX && middle >= c->y &&
                middle <= c->y + std::min(c->height, LINE)) {
                label = static_cast<QLabel*>(other);
                labelX = o->x;
            }
        }
        if (label == nullptr) {
            continue;
        }
        label->setBuddy(control);
        if (named) {
            control->setAccessibleName(label->text());
        }
    }
}

void CDialog::LayOut() {
    if (laidOut_) {
        return;
    }
    laidOut_ = true;
    EnsureFontConfiguration();
    const DialogTemplate& t = *template_;
    units_ = DialogBaseUnits(DialogFont(t.fontFace, t.fontPoints));
    setFixedSize(DialogUnitsToPixels(units_, 0, 0, t.width, t.height).size());
    for (const auto& [w, c] : placed_) {
        QRect rect = DialogUnitsToPixels(units_, c->x, c->y, c->width, c->height);
        if (c->kind == ControlKind::GroupBox) {
            static_cast<QGroupBox*>(w)->setTitle(QString::fromLatin1(c->text));
        } else if (c->kind == ControlKind::DropDownList) {
            // The box's height is that of its opened list; the closed box is one line.
            rect.setHeight(w->sizeHint().height());
        } else if (c->kind == ControlKind::Bitmap) {
            // A bitmap control keeps the bitmap's own size, inside its sunken edge.
            auto* l = static_cast<QLabel*>(w);
            const QPixmap pixmap = BitmapResource(c->resource);
            l->setPixmap(pixmap);
            const int frame = 2 * l->frameWidth();
            const QSizeF own = pixmap.deviceIndependentSize();
            rect.setSize(QSize(qRound(own.width()) + frame, qRound(own.height()) + frame));
        }
        w->setGeometry(rect);
    }
}

const BaseUnits& CDialog::Units() {
    LayOut();
    return units_;
}

void CDialog::setVisible(bool visible) {
    if (visible) {
        LayOut();
    }
    QDialog::setVisible(visible);
}

QWidget* CDialog::GetDlgItem(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void CDialog::MapCommand(int id, ControlEvent event, std::function<void()> handler) {
    commands_[{id, event}] = std::move(handler);
}

void CDialog::Dispatch(int id, ControlEvent event) {
    auto it = commands_.find({id, event});
    if (it != commands_.end()) {
        it->second();
    }
}

bool CDialog::UpdateData(bool save) {
    DataExchange dx(*this, save);
    DoDataExchange(dx);
    return !dx.failed();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnClose() {
    OnCancel();
}

int CDialog::DoModal() {
    ended_ = false;
    OnInitDialog();
    if (ended_) {
        return endCode_;
    }
    // A loop of our own rather than QDialog::exec(), which ends when the window hides: the
    // main window hides into the tray and its run goes on.
    QEventLoop loop;
    loop_ = &loop;
    if (modal_) {
        // Modal over its owner's windows only, so that a box of no owner (the PPPoE alert)
        // can be answered whatever dialog is open.
        setWindowModality(parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    }
    show();
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    return endCode_;
}

void CDialog::EndDialog(int code) {
    ended_ = true;
    endCode_ = code;
    setResult(code);
    hide();
    if (loop_ != nullptr) {
        loop_->exit(code);
    }
}

void CDialog::reject() {
    OnCancel();
}

void CDialog::accept() {
    OnOK();
}

void CDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    OnClose();
}

}  // namespace linkpanel
