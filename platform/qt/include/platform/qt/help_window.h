#pragma once
// The help viewer: the program's HTML help pages in a text browser, with Back, Forward,
// Contents and a search over every page. One window serves every topic; asking for
// another topic shows it in the same window. The pages are in the program's language
// (the folder's LANG/ subfolder), each page the language lacks in English.

#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QAction;

namespace platform::qt {

// The page of that file name in the current language's subfolder of the help folder, or
// the English page beside the subfolders when the language has none.
QString LocalisedHelpPage(const QString& helpDirectory, const QString& fileName);

// The page of a help topic (0 = the contents, page 1001), in the current language.
QString HelpPagePath(const QString& helpDirectory, int topic);

// A page found by a search: its file and its title.
struct HelpHit {
  QString file;
  QString title;
};

// Every page whose text holds all the words (any case), in file order: the current
// language's pages, and the English of each page it lacks.
std::vector<HelpHit> SearchHelpPages(const QString& helpDirectory, const QString& words);

// The text browser that keeps every page it opens in the current language: a link, the
// contents or a search hit naming a page of the help folder (English or a language's)
// opens that page's version in the language, or the English one.
class HelpBrowser : public QTextBrowser {
 public:
  HelpBrowser(QString helpDirectory, QWidget* parent);

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  QString m_directory;
};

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
