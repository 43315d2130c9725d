#pragma once

#include "widgets/tips_dialog.h"

class CCommandTable;
class CFlatButton;
class QCheckBox;
class CMarkupStatic;

// "Welcome to Teskra 3.0", shown at start-up until the user ticks "In the
// future, Do not show this dialog": it offers the Getting Started movie or
// help topic. After the modal run the application reads the three results.
class CWelcomeDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10052;
  // The commands whose icons and texts the two buttons show.
  static constexpr int kAnimateCommand = 44095;
  static constexpr int kHelpTopicsCommand = 57667;

  // Without a command table the buttons show no icons.
  explicit CWelcomeDialog(QWidget* parent = nullptr, const CCommandTable* commands = nullptr);

  bool GetDoNotShow() const { return m_do_not_show; }
  bool GetWatchMovie() const { return m_watch_movie; }
  bool GetShowHelpTopic() const { return m_show_help_topic; }

  CMarkupStatic* Title() const { return m_title; }
  CMarkupStatic* Subtitle() const { return m_subtitle; }
  QCheckBox* DoNotShowBox() const { return m_do_not_show_box; }
  CFlatButton* MovieButton() const { return m_movie; }
  CFlatButton* HelpTopicButton() const { return m_help_topic; }

 public slots:
  // Escape and the close box: the tick still counts.
  void reject() override;

 protected:
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  void Choose(bool& choice);

  bool m_do_not_show = false;
  bool m_watch_movie = false;
  bool m_show_help_topic = false;
  CMarkupStatic* m_title;
  CMarkupStatic* m_subtitle;
  QCheckBox* m_do_not_show_box;
  CFlatButton* m_movie;
  CFlatButton* m_help_topic;
};
