#pragma once
// The help viewer: the program's HTML help pages in a text browser, with Back, Forward,
// Contents and a search over every page. One window serves every topic; asking for
// another topic shows it in the same window.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QLineEdit;
class QListWidget;
class QAction;

namespace platform::qt {

// The page of a help topic (0 = the contents, page 1001) in the help folder.
QString HelpPagePath(const QString& helpDirectory, int topic);

// A page found by a search: its file and its title.
struct HelpHit {
  QString file;
  QString title;
};

// Every page of the folder whose text holds all the words (any case), in file order.
std::vector<HelpHit> SearchHelpPages(const QString& helpDirectory, const QString& words);

class HelpWindow : public QWidget {
 public:
  HelpWindow(QString helpDirectory, QWidget* parent);

  // Shows the topic's page, or says that the topic has no page.
  void ShowTopic(int topic);
  // Lists the pages that hold the words; opens the first.
  void Search(const QString& words);

  QTextBrowser* Browser() const { return m_browser; }
  QListWidget* Results() const { return m_results; }
  QAction* BackAction() const { return m_back; }
  QAction* ForwardAction() const { return m_forward; }
  QAction* ContentsAction() const { return m_contents; }
  QLineEdit* SearchField() const { return m_search; }

 private:
  void Open(const QString& file, const QString& highlight);

  QString m_directory;
  QTextBrowser* m_browser = nullptr;
  QListWidget* m_results = nullptr;
  QLineEdit* m_search = nullptr;
  QAction* m_back = nullptr;
  QAction* m_forward = nullptr;
  QAction* m_contents = nullptr;
};

}  // namespace platform::qt
