#include "ui/CDialog.h"

#include <qdrawutil.h>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/FontConfiguration.h"
#include "res/Pictures.h"
#include "ui/Accessibility.h"
#include "ui/MessageBox.h"
#include "ui/StateTexts.h"
#include "ui/TextCoding.h"

namespace linkpanel {

QFont DialogFont(const char* face, int points) {
    // Neither face exists on Linux. Both map to Liberation Sans (fonts-liberation), sized in
    // pixels so the layout does not depend on the screen's dots per inch; the sizes are those
    // at which every fixed text of the templates fits its box (a test checks that).
    QFont font(QStringLiteral("Liberation Sans"));
    // For the scripts Liberation Sans lacks, the faces whose lines sit best beside it, where
    // installed (fonts-noto-ui-core, fonts-wqy-microhei); otherwise the system's choice.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic UI"),
                      QStringLiteral("WenQuanYi Micro Hei")});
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
    if (icon_.isNull() && !hasFocus()) {
        return;
    }
    QPainter painter(this);
    if (!icon_.isNull()) {
        const int side = std::min(width(), height());
        painter.drawPixmap(0, 0, icon_.pixmap(side, side));
    }
    PaintFocusFrame(*this, painter);
}

void TextControl::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        PaintFocusFrame(*this, painter);
    }
}

QRect DialogUnitsToPixels(const BaseUnits& units, int x, int y, int width, int height) {
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(width, units.x, 4),
                 MulDiv(height, units.y, 8));
}

QRect DialogUnitsToPixels(const BaseUnits& units, const Stretch& stretch, int x, int y, int width,
                          int height) {
    if (stretch.none()) {
        return DialogUnitsToPixels(units, x, y, width, height);
    }
    const double ux = units.x * stretch.x / 4.0;
    const double uy = units.y * stretch.y / 8.0;
    // Edges rounded, not sizes: controls that meet in units meet in pixels.
    const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    return QRect(QPoint(px(x * ux), px(y * uy)),
                 QPoint(px((x + width) * ux) - 1, px((y + height) * uy) - 1));
}

QSize TextExtent(const QFont& font, const QString& text) {
    // A text layout, as the controls draw with: its line is as high as the tallest font it
    // uses, the fonts that stand in for characters the dialog's font lacks included.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return {};
    }
    // The width rounded up, as a label that wraps breaks its line at the smallest excess,
    // and with the ink of a letter that reaches beyond its advance (the tail of a final
    // Arabic letter, a mark below it).
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    const QRectF ink = outline.boundingRect();
    const qreal width =
        std::max(line.naturalTextWidth(), ink.right()) - std::min<qreal>(0, ink.left());
    // Ascent and descent rounded each, as the font's own metrics give its height; lower where
    // a mark below a letter reaches under the descent.
    const int height =
        qRound(line.ascent()) + std::max(qRound(line.descent()), qRound(ink.bottom()));
    return QSize(static_cast<int>(std::ceil(width)), height);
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
        ShowMessageBox(
            &dialog_,
            QCoreApplication::translate("DataExchange", "Please enter no more than %1 characters.")
                .arg(maxLength),
            ApplicationName(), QMessageBox::Warning);
        w->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->selectAll();
        }
        return;
    }
    field = std::move(bytes);
}

void DataExchange::StateText(int id, std::string& field) {
    if (save_ || failed_) {
        Text(id, field);
        return;
    }
    auto* label = qobject_cast<QLabel*>(dialog_.GetDlgItem(id));
    if (label == nullptr) {
        return;
    }
    const QString text = ShownStateText(field);
    RememberBytes(label, text, field);
    label->setText(text);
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
    InstallAccessibility();
    Build();
}

void CDialog::Build() {
    const DialogTemplate& t = *template_;
    setWindowTitle(Translated(t.caption));
    Qt::WindowFlags flags =
        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= (t.frame & FRAME_APP_WINDOW) != 0 ? Qt::Window : Qt::Dialog;
    if ((t.frame & FRAME_MINIMIZE_BOX) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    setFont(DialogFont(t.fontFace, t.fontPoints));

    for (const ControlTemplate& c : t.controls) {
        const QString text = Translated(c.text);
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
                auto* l = new TextControl(text, this);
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
            case ControlKind::IpAddress:
                w = new QLineEdit(this);
                break;
            case ControlKind::PasswordEdit:
                w = new PasswordEdit(this);
                break;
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
                // bitmap 170 is the logo
                l->setAccessibleName(QCoreApplication::translate("Accessibility", "Logo"));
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
// control's first line; it becomes the label's buddy (a labelled-by relation) and the name
// of an edit or a drop-down list (see Accessibility.cpp for how they give their values).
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

QString CDialog::Translated(const char* text) const {
    if (text == nullptr || *text == '\0') {
        return {};
    }
    return QCoreApplication::translate(template_->context, text);
}

void CDialog::ReserveText(int id, const QString& text) {
    reserved_.emplace_back(id, text);
}

namespace {

// What a control's text needs beyond the text itself: a button's frame, a group box's title
// inset, a check box's indicator. The mnemonic marks of buttons take no room.
int TextInset(const ControlTemplate& c, const QStyle* style, QString& text) {
    switch (c.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            text.remove(QLatin1Char('&'));
            return 4;
        case ControlKind::GroupBox:
            return 16;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            text.remove(QLatin1Char('&'));
            return style->pixelMetric(QStyle::PM_IndicatorWidth) +
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        default:
            return 0;
    }
}

}  // namespace

std::vector<QRect> CDialog::PlaceAt(const Stretch& stretch) const {
    std::vector<QRect> rects;
    for (const auto& [w, c] : placed_) {
        QRect rect = DialogUnitsToPixels(units_, stretch, c->x, c->y, c->width, c->height);
        if (c->kind == ControlKind::Icon && !stretch.none()) {
            // A picture keeps its size, in the middle of where it stands.
            QRect own = DialogUnitsToPixels(units_, 0, 0, c->width, c->height);
            own.moveCenter(rect.center());
            rect = own;
        } else if (c->kind == ControlKind::DropDownList) {
            // The box's height is that of its opened list; the closed box is one line.
            rect.setHeight(w->sizeHint().height());
        } else if (c->kind == ControlKind::Bitmap) {
            // A bitmap control keeps the bitmap's own size, inside its sunken edge.
            const int frame = 2 * static_cast<const QLabel*>(w)->frameWidth();
            rect.setSize(BitmapSize(c->resource) + QSize(frame, frame));
        }
        rects.push_back(rect);
    }
    return rects;
}

// Each shown text of the template, and each text reserved for a control, against its
// control as the English texts fit theirs: a line's width within the control's (less its
// inset), its height within the control's. A control whose text is too wide grows towards
// its end where nothing else stands, within its group box or the dialog, a margin of four
// units off their edges. Returns the stretch that the texts which could not grow so need;
// `stretch` itself when all fit.
Stretch CDialog::GrowToFit(std::vector<QRect>& rects, const Stretch& stretch) const {
    const DialogTemplate& t = *template_;
    const QFont dialogFont = DialogFont(t.fontFace, t.fontPoints);
    const int margin = MulDiv(4, units_.x, 4);
    const QRect client(QPoint(0, 0),
                       DialogUnitsToPixels(units_, stretch, 0, 0, t.width, t.height).size());
    const auto shown = [&](std::size_t i) {
        return (placed_[i].second->styles & STYLE_HIDDEN) == 0;
    };
    Stretch needed = stretch;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const ControlTemplate& c = *placed_[i].second;
        if (!shown(i)) {
            continue;
        }
        QStringList texts{Translated(c.text)};
        for (const auto& [id, text] : reserved_) {
            if (id == c.id && c.id != ID_STATIC) {
                texts.append(text);
            }
        }
        QSize want(0, 0);
        for (QString text : texts) {
            if (text.isEmpty()) {
                continue;
            }
            const int inset = TextInset(c, style(), text);
            const QSize extent = TextExtent(dialogFont, text);
            want = want.expandedTo(QSize(extent.width() + inset, extent.height()));
        }
        QRect& rect = rects[i];
        if (c.kind != ControlKind::GroupBox && want.height() > rect.height()) {
            needed.y = std::max(needed.y, (want.height() + 0.01) / (c.height * units_.y / 8.0));
        }
        if (want.width() <= rect.width()) {
            continue;
        }
        QRect bounds = client;
        for (std::size_t j = 0; j < placed_.size(); ++j) {
            if (j != i && shown(j) && placed_[j].second->kind == ControlKind::GroupBox &&
                rects[j].contains(rect) && rects[j].width() < bounds.width()) {
                bounds = rects[j];
            }
        }
        QRect grown = rect;
        grown.setWidth(want.width());
        // Clear of what stands beyond it by the same margin.
        const QRect clearance = grown.adjusted(0, 0, margin, 0);
        bool free = grown.right() <= bounds.right() - margin;
        for (std::size_t j = 0; free && j < placed_.size(); ++j) {
            free =
                j == i || !shown(j) || rects[j].contains(rect) || !rects[j].intersects(clearance);
        }
        if (free) {
            rect = grown;
        } else {
            needed.x = std::max(needed.x, (want.width() + 0.01) / (c.width * units_.x / 4.0));
        }
    }
    return needed;
}

void CDialog::LayOut() {
    if (laidOut_) {
        return;
    }
    laidOut_ = true;
    EnsureFontConfiguration();
    const DialogTemplate& t = *template_;
    units_ = DialogBaseUnits(DialogFont(t.fontFace, t.fontPoints));
    // Stretched no further than the screen holds: a text that needs more stays cut.
    QSize room(INT_MAX, INT_MAX);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        room = screen->availableGeometry().size();
    }
    const QSize plain = DialogUnitsToPixels(units_, 0, 0, t.width, t.height).size();
    const double widest = std::max(1.0, room.width() / double(plain.width()));
    const double tallest = std::max(1.0, room.height() / double(plain.height()));
    stretch_ = {};
    std::vector<QRect> rects;
    // A stretch for one text may let another fit where it could not grow: a few rounds
    // settle it.
    for (int round = 0; round < 4; ++round) {
        rects = PlaceAt(stretch_);
        Stretch needed = GrowToFit(rects, stretch_);
        needed.x = std::min(needed.x, widest);
        needed.y = std::min(needed.y, tallest);
        if (needed.x <= stretch_.x && needed.y <= stretch_.y) {
            break;
        }
        stretch_ = {std::max(needed.x, stretch_.x), std::max(needed.y, stretch_.y)};
    }
    const QRect client(QPoint(0, 0),
                       DialogUnitsToPixels(units_, stretch_, 0, 0, t.width, t.height).size());
    setFixedSize(client.size());
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const auto& [w, c] = placed_[i];
        if (c->kind == ControlKind::GroupBox) {
            static_cast<QGroupBox*>(w)->setTitle(Translated(c->text));
        } else if (c->kind == ControlKind::Bitmap) {
            static_cast<QLabel*>(w)->setPixmap(BitmapResource(c->resource));
        }
        // A right-to-left language reads the dialog from its right edge.
        w->setGeometry(isRightToLeft() ? QStyle::visualRect(Qt::RightToLeft, client, rects[i])
                                       : rects[i]);
    }
}

const BaseUnits& CDialog::Units() {
    LayOut();
    return units_;
}

const Stretch& CDialog::TextStretch() {
    LayOut();
    return stretch_;
}

void CDialog::setVisible(bool visible) {
    if (visible) {
        LayOut();
        if (!isVisible()) {
            RenewIdentities(*this);
        }
    }
    QDialog::setVisible(visible);
}

QWidget* CDialog::GetDlgItem(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

QLabel* CDialog::LabelOf(const QWidget* control) const {
    if (control == nullptr) {
        return nullptr;
    }
    for (const auto& [w, c] : placed_) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label != nullptr && label->buddy() == control) {
            return label;
        }
    }
    return nullptr;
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

void CDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AnnounceShownControls(*this);
}

void CDialog::accept() {
    OnOK();
}

void CDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    OnClose();
}

}  // namespace linkpanel
