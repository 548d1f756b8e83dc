#include "platform/qt/help_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "resources/translate.h"

namespace platform::qt {

namespace {

constexpr int kContentsTopic = 1001;

// The page's title and its text as a reader sees it.
std::pair<QString, QString> ReadPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QTextDocument document;
  document.setHtml(QString::fromUtf8(file.readAll()));
  return {document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()};
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString CleanAbsolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

QString LocalisedHelpPage(const QString& helpDirectory, const QString& fileName) {
  const std::string_view language = resources::CurrentLanguage();
  if (language != "en") {
    const QString page = helpDirectory + "/" + QString::fromUtf8(language.data(), qsizetype(language.size())) + "/" +
                         fileName;
    if (QFile::exists(page)) return page;
  }
  return helpDirectory + "/" + fileName;
}

QString HelpPagePath(const QString& helpDirectory, int topic) {
  return LocalisedHelpPage(helpDirectory, QString::number(topic == 0 ? kContentsTopic : topic) + ".html");
}

std::vector<HelpHit> SearchHelpPages(const QString& helpDirectory, const QString& words) {
  const QStringList wanted = words.split(' ', Qt::SkipEmptyParts);
  std::vector<HelpHit> hits;
  if (wanted.isEmpty()) return hits;
  // The English folder names every page; a language's folder holds its versions of them.
  const QDir dir(helpDirectory);
  for (const QString& name : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
    const QString page = LocalisedHelpPage(helpDirectory, name);
    const auto [title, text] = ReadPage(page);
    const QString haystack = title + "\n" + text;
    bool all = true;
    for (const QString& w : wanted) all = all && haystack.contains(w, Qt::CaseInsensitive);
    if (all) hits.push_back({page, title.isEmpty() ? name : title});
  }
  return hits;
}

HelpBrowser::HelpBrowser(QString helpDirectory, QWidget* parent)
    : QTextBrowser(parent), m_directory(std::move(helpDirectory)) {}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  QUrl url = name;
  if (name.isLocalFile()) {
    // A page of the help folder or of one of its language subfolders.
    const QFileInfo file(name.toLocalFile());
    const QString base = CleanAbsolute(m_directory);
    const QString folder = CleanAbsolute(file.path());
    if (folder == base || CleanAbsolute(folder + "/..") == base) {
      url = QUrl::fromLocalFile(LocalisedHelpPage(m_directory, file.fileName()));
      url.setFragment(name.fragment());
    }
  }
  QTextBrowser::doSetSource(url, type);
}

HelpWindow::HelpWindow(QString helpDirectory, QWidget* parent)
    : QWidget(parent, Qt::Window), m_directory(std::move(helpDirectory)) {
  setObjectName("HelpWindow");
  setWindowTitle(Q(resources::TrC("help window", "Sorvanta Help")));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  m_back = bar->addAction(Q(resources::TrC("help window", "Back")));
  m_back->setShortcut(QKeySequence::Back);
  m_forward = bar->addAction(Q(resources::TrC("help window", "Forward")));
  m_forward->setShortcut(QKeySequence::Forward);
  m_contents = bar->addAction(Q(resources::TrC("help window", "Contents")));
  m_contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
  bar->addSeparator();
  bar->addWidget(new QLabel(" " + Q(resources::TrC("help window", "Search:")) + " ", bar));
  m_search = new QLineEdit(bar);
  m_search->setObjectName("HelpSearch");
  m_search->setPlaceholderText(Q(resources::TrC("help window", "words to find")));
  m_search->setClearButtonEnabled(true);
  bar->addWidget(m_search);
  auto* find = new QAction(this);
  find->setShortcut(QKeySequence::Find);
  addAction(find);
  layout->addWidget(bar);

  auto* splitter = new QSplitter(this);
  m_results = new QListWidget(splitter);
  m_results->setObjectName("HelpResults");
  m_results->hide();
  m_browser = new HelpBrowser(m_directory, splitter);
  m_browser->setObjectName("HelpBrowser");
  m_browser->setOpenExternalLinks(true);  // the rare web address opens in the browser
  m_browser->setSearchPaths({m_directory});
  splitter->addWidget(m_results);
  splitter->addWidget(m_browser);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({160, 440});
  layout->addWidget(splitter, 1);

  m_back->setEnabled(false);
  m_forward->setEnabled(false);
  connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
  connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
  connect(m_contents, &QAction::triggered, this, [this] { ShowTopic(0); });
  connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
  connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
  connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? Q(resources::TrC("help window", "Sorvanta Help"))
                                   : QString::fromStdString(resources::Fill(
                                         resources::TrC("help window", "Sorvanta Help - %1"), {title.toStdString()})));
  });
  connect(find, &QAction::triggered, this, [this] {
    m_search->setFocus();
    m_search->selectAll();
  });
  connect(m_search, &QLineEdit::returnPressed, this, [this] { Search(m_search->text()); });
  connect(m_results, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    Open(item->data(Qt::UserRole).toString(), m_search->text().split(' ', Qt::SkipEmptyParts).value(0));
  });
  connect(m_results, &QListWidget::itemClicked, m_results, &QListWidget::itemActivated);
  resize(640, 480);
}

void HelpWindow::ShowTopic(int topic) {
  const QString page = HelpPagePath(m_directory, topic);
  if (QFile::exists(page)) {
    Open(page, {});
    return;
  }
  const std::string number = std::to_string(topic);
  const QString missing =
      Q(resources::Fill(resources::TrC("help window", "There is no help page for topic %1."), {number}));
  m_browser->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p><p><a href=\"%3\">%4</a></p>")
                         .arg(Q(resources::TrC("help window", "Sorvanta Help")), missing.toHtmlEscaped(),
                              QUrl::fromLocalFile(HelpPagePath(m_directory, 0)).toString(),
                              Q(resources::TrC("help window", "Contents"))));
}

void HelpWindow::Search(const QString& words) {
  m_results->clear();
  const std::vector<HelpHit> hits = SearchHelpPages(m_directory, words);
  for (const HelpHit& hit : hits) {
    auto* item = new QListWidgetItem(hit.title, m_results);
    item->setData(Qt::UserRole, hit.file);
  }
  if (hits.empty()) {
    const std::string shown = words.trimmed().toStdString();
    new QListWidgetItem(
        QString::fromStdString(resources::Fill(resources::TrC("help window", "(no page holds \"%1\")"), {shown})),
        m_results);
  }
  const bool show = !words.trimmed().isEmpty();
  if (show && !m_results->isVisible()) {
    m_results->show();
    if (auto* splitter = qobject_cast<QSplitter*>(m_results->parentWidget())) splitter->setSizes({180, width() - 180});
  }
  if (!show) m_results->hide();
  if (!hits.empty()) {
    m_results->setCurrentRow(0);
    Open(hits.front().file, words.split(' ', Qt::SkipEmptyParts).value(0));
  }
}

void HelpWindow::Open(const QString& file, const QString& highlight) {
  if (file.isEmpty()) return;
  const QUrl url = QUrl::fromLocalFile(file);
  if (m_browser->source() != url) m_browser->setSource(url);
  if (!highlight.isEmpty()) {
    m_browser->moveCursor(QTextCursor::Start);
    m_browser->find(highlight);
  }
}

}  // namespace platform::qt
