/*
 * Lays out a picture beside a white panel of text and buttons, and keeps the outcome in three
 * flags that start false. Both buttons end in Choose, which sets the flag of the button pressed
 * and accepts; closing without a choice goes through reject, which stores the tick first. The
 * flags are not cleared again, so a second run of the same object would start with the earlier
 * choice.
 */
#include "dialogs/welcome_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/welcome_picture.h"
#include "widgets/command_icons.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/markup_static.h"

namespace {

constexpr QSize kPictureSize(150, 330);

// These are openings only: the text is appended behind them and the tags stay open to its end.
constexpr const char* kTitleMarkup = "<color=165,123,247><size=32><face=Tahoma><b>";
constexpr const char* kSubtitleMarkup = "<color=128,128,128>";

CFlatButton* MakeChoiceButton(const QString& text, const QString& tip, QWidget* parent) {
  auto* button = new CFlatButton(text, parent);
  button->SetFlat(false);
  button->SetAlign(CFlatButton::kIconLeftTextLeft);
  button->SetTooltipText(tip);
  button->setMinimumSize(170, 32);
  return button;
}

}  // namespace

CWelcomeDialog::CWelcomeDialog(QWidget* parent, const CCommandTable* commands)
    : CTipsDialog(kTemplateId, parent),
      m_title(new CMarkupStatic(QString(kTitleMarkup) + "Teskra 3.0")),
      m_subtitle(new CMarkupStatic(QString(kSubtitleMarkup) + "Stability Analysis of Wedges for Underground Excavations")),
      m_do_not_show_box(new QCheckBox("In the future, Do not show this dialog")),
      m_movie(MakeChoiceButton("Watch the Movie", "Animate the Tunnel and the Wedges", this)),
      m_help_topic(MakeChoiceButton("Show the Help Topic", "List Help topics", this)) {
  setWindowTitle("Welcome to Teskra 3.0");
  auto* picture = new QLabel(this);
  picture->setPixmap(MakeWelcomePicture(kPictureSize));

  auto* panel = new QWidget(this);
  // A plain child widget does not fill its own background by default, so without this the white
  // set below would not show.
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  // The text colour is fixed together with the background; a dark desktop theme could otherwise
  // put light text on white.
  white.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(white);
  auto* text = new QVBoxLayout(panel);
  // The title, subtitle and tick box were created without a parent; adding them to the panel's
  // layout makes the panel their owner.
  text->addWidget(m_title);
  text->addWidget(m_subtitle);
  text->addSpacing(16);
  text->addWidget(new QLabel(
      "The best way to get familiar with Teskra 3.0 is to\nwatch the Getting Started movie, or read the Getting\n"
      "Started help topic, and follow the links (eg. Steps for\na Typical Analysis)"));
  text->addSpacing(8);
  text->addWidget(new QLabel("This is recommended, even if you are familiar with a\nprevious version of Teskra"));
  text->addStretch(1);
  text->addWidget(m_do_not_show_box);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_movie);
  buttons->addWidget(m_help_topic);
  buttons->addStretch(1);
  // Until here the row has no parent widget; adding it to the panel's layout also moves both
  // buttons from the dialog to the panel.
  text->addLayout(buttons);

  auto* layout = new QHBoxLayout(this);
  // Without margins and spacing the picture reaches the dialog's edges and touches the panel.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(picture);
  layout->addWidget(panel, 1);

  if (commands != nullptr) {
    SetButtonIconFromCommand(m_movie, *commands, kAnimateCommand, true);
    SetButtonIconFromCommand(m_help_topic, *commands, kHelpTopicsCommand, true);
  }
  m_movie->setDefault(true);
  connect(m_movie, &QPushButton::clicked, this, [this] { Choose(m_watch_movie); });
  connect(m_help_topic, &QPushButton::clicked, this, [this] { Choose(m_show_help_topic); });
}

// The flag comes in by reference so that both buttons share this path. It is set before accept,
// because accept ends the modal run and the caller reads the flags after that.
void CWelcomeDialog::Choose(bool& choice) {
  choice = true;
  accept();
}

void CWelcomeDialog::reject() {
  // Reads the controls while the dialog is still open. Neither choice flag is set on this path.
  UpdateData(true);
  CTipsDialog::reject();
}

bool CWelcomeDialog::DoDataExchange(CDataExchange& exchange) {
  return DDX_Check(exchange, m_do_not_show_box, m_do_not_show);
}
