// The help viewer: a page for every topic the program can ask for, every link of every
// page resolving, and Back, Forward, Contents and search; the pages in the program's
// language, with the English of a page the language lacks.

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/qt/frame.h"
#include "platform/qt/help_window.h"
#include "resources/translate.h"
#include "run_folder.h"

namespace {

using platform::qt::HelpWindow;

QString HelpDirectory() { return QString::fromStdString(platform::qt::DataDirectory() + "/help"); }

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every help topic number the program's sources pass to the help: the named topics, and
// any call of ShowHelpTopic or HelpFor with a number. Read from the sources, so that a
// window added later is checked too.
std::set<int> TopicsAskedForBySources() {
  std::set<int> topics;
  const QRegularExpression call(R"((?:ShowHelpTopic|HelpFor)\((\d+)\))");
  const QRegularExpression assigned(R"(\btopic = (\d+);)");
  const QRegularExpression named(R"(namespace help \{([^}]*)\})");
  const QRegularExpression value(R"(= *(\d+))");
  for (const char* folder : {"shell", "dialogs", "reports", "app", "platform"}) {
    QDirIterator it(QString(SORVANTA_SOURCE_DIR) + "/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString text = ReadText(it.next());
      for (const QRegularExpression* re : {&call, &assigned})
        for (auto m = re->globalMatch(text); m.hasNext();) topics.insert(m.next().captured(1).toInt());
      for (auto block = named.globalMatch(text); block.hasNext();) {
        const QString names = block.next().captured(1);
        for (auto m = value.globalMatch(names); m.hasNext();) topics.insert(m.next().captured(1).toInt());
      }
    }
  }
  return topics;
}

// The topic numbers the help is known to be asked for; the scan must find at least these.
const std::set<int> kKnownTopics = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                                    1012, 1013, 1015, 1017, 1018, 65566, 65727, 65728, 65729};

struct Link {
  QString page, target;
};

std::vector<Link> LinksOf(const QString& page) {
  std::vector<Link> links;
  const QRegularExpression href(R"re(href="([^"]*)")re");
  for (auto m = href.globalMatch(ReadText(page)); m.hasNext();) links.push_back({page, m.next().captured(1)});
  return links;
}

QStringList HelpPages(const QString& folder = HelpDirectory()) {
  QStringList pages;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) pages << dir.filePath(name);
  return pages;
}

// The page's <title>, as the help window shows it.
std::string TitleOf(const QString& page) {
  const QRegularExpression title("<title>([^<]*)</title>");
  return title.match(ReadText(page)).captured(1).toStdString();
}

// Every value of the attribute (href, name) in the page.
std::multiset<std::string> ValuesOf(const QString& page, const QString& attribute) {
  std::multiset<std::string> values;
  const QRegularExpression re("\\b" + attribute + R"re(="([^"]*)")re");
  for (auto m = re.globalMatch(ReadText(page)); m.hasNext();) values.insert(m.next().captured(1).toStdString());
  return values;
}

QString CleanPath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

const char* const kTranslatedLanguages[] = {"de", "fr"};

TEST(Help, TheSourcesAskForTheKnownTopicsAndNoOthersWithoutAPage) {
  const std::set<int> asked = TopicsAskedForBySources();
  for (int topic : kKnownTopics) EXPECT_TRUE(asked.count(topic)) << topic << " not found in the sources";
}

TEST(Help, EveryTopicOpensItsOwnPage) {
  platform::qt::Frame frame("Sorvanta", 286, 242);
  std::set<int> topics = TopicsAskedForBySources();
  topics.insert(kKnownTopics.begin(), kKnownTopics.end());
  topics.insert({0, 1014, 1016});  // F1's contents, the keys page and the sources page
  HelpWindow* first = nullptr;
  for (int topic : topics) {
    frame.ShowHelpTopic(topic);
    HelpWindow* help = frame.HelpViewer();
    ASSERT_NE(help, nullptr);
    if (first == nullptr) first = help;
    EXPECT_EQ(help, first) << "one window serves every topic";
    const QString expected = QString::number(topic == 0 ? 1001 : topic) + ".html";
    EXPECT_EQ(QFileInfo(help->Browser()->source().toLocalFile()).fileName(), expected) << topic;
    EXPECT_FALSE(help->Browser()->documentTitle().isEmpty()) << topic;
    EXPECT_FALSE(help->Browser()->toPlainText().contains("There is no help page")) << topic;
    EXPECT_TRUE(help->isVisible());
  }
}

TEST(Help, ATopicWithoutAPageSaysSo) {
  platform::qt::Frame frame("Sorvanta", 286, 242);
  frame.ShowHelpTopic(4242);
  EXPECT_TRUE(frame.HelpViewer()->Browser()->toPlainText().contains("There is no help page for topic 4242"));
}

TEST(Help, EveryLinkOfEveryPageResolves) {
  const QStringList pages = HelpPages();
  ASSERT_GE(pages.size(), 22);
  int checked = 0;
  for (const QString& page : pages) {
    const QString text = ReadText(page);
    EXPECT_TRUE(text.contains("<title>")) << page.toStdString();
    for (const Link& link : LinksOf(page)) {
      if (link.target.startsWith("http://") || link.target.startsWith("https://")) continue;
      const QString file = link.target.section('#', 0, 0);
      const QString anchor = link.target.section('#', 1);
      const QString target = file.isEmpty() ? page : QDir(HelpDirectory()).filePath(file);
      ASSERT_TRUE(QFile::exists(target)) << page.toStdString() << " -> " << link.target.toStdString();
      if (!anchor.isEmpty()) {
        EXPECT_TRUE(ReadText(target).contains("name=\"" + anchor + "\"")) << page.toStdString() << " -> "
                                                                          << link.target.toStdString();
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

TEST(Help, EveryPageCanBeReachedFromTheContents) {
  std::set<QString> seen;
  std::vector<QString> queue = {QDir(HelpDirectory()).filePath("1001.html")};
  while (!queue.empty()) {
    const QString page = queue.back();
    queue.pop_back();
    if (!seen.insert(QFileInfo(page).fileName()).second) continue;
    for (const Link& link : LinksOf(page)) {
      const QString file = link.target.section('#', 0, 0);
      if (!file.isEmpty() && !file.contains(':')) queue.push_back(QDir(HelpDirectory()).filePath(file));
    }
  }
  for (const QString& page : HelpPages()) EXPECT_TRUE(seen.count(QFileInfo(page).fileName())) << page.toStdString();
}

TEST(Help, BackForwardAndContents) {
  platform::qt::Frame frame("Sorvanta", 286, 242);
  frame.ShowHelpTopic(1008);
  HelpWindow* help = frame.HelpViewer();
  const auto shown = [help] { return QFileInfo(help->Browser()->source().toLocalFile()).fileName(); };
  EXPECT_FALSE(help->BackAction()->isEnabled());
  help->Browser()->setSource(help->Browser()->source().resolved(QUrl("1009.html")));  // as a link does
  EXPECT_EQ(shown(), "1009.html");
  ASSERT_TRUE(help->BackAction()->isEnabled());
  help->BackAction()->trigger();
  EXPECT_EQ(shown(), "1008.html");
  ASSERT_TRUE(help->ForwardAction()->isEnabled());
  help->ForwardAction()->trigger();
  EXPECT_EQ(shown(), "1009.html");
  help->ContentsAction()->trigger();
  EXPECT_EQ(shown(), "1001.html");
  EXPECT_TRUE(help->windowTitle().contains("Contents"));
}

TEST(Help, SearchListsThePagesThatHoldEveryWord) {
  struct Row {
    const char* words;
    std::set<QString> mustHold;  // pages that must be among the hits
    std::set<QString> mustNot;   // pages that must not
  };
  const Row rows[] = {
      {"GeoNames", {"1009.html", "1016.html"}, {"1013.html"}},
      {"geonames licence", {"1016.html"}, {"1013.html", "1009.html"}},  // all the words, any case
      {"twilight", {"1008.html", "1018.html"}, {"65727.html"}},
      {"xyzzy", {}, {"1001.html"}},  // nothing
  };
  for (const Row& row : rows) {
    std::set<QString> hits;
    for (const auto& hit : platform::qt::SearchHelpPages(HelpDirectory(), row.words))
      hits.insert(QFileInfo(hit.file).fileName());
    for (const QString& p : row.mustHold) EXPECT_TRUE(hits.count(p)) << row.words << " " << p.toStdString();
    for (const QString& p : row.mustNot) EXPECT_FALSE(hits.count(p)) << row.words << " " << p.toStdString();
  }
  EXPECT_TRUE(platform::qt::SearchHelpPages(HelpDirectory(), "  ").empty());
}

TEST(Help, TheSearchFieldListsHitsAndOpensTheFirst) {
  platform::qt::Frame frame("Sorvanta", 286, 242);
  frame.ShowHelpTopic(0);
  HelpWindow* help = frame.HelpViewer();
  help->SearchField()->setText("tz database");
  QTest::keyClick(help->SearchField(), Qt::Key_Return);
  ASSERT_TRUE(help->Results()->isVisible());
  ASSERT_GT(help->Results()->count(), 1);
  EXPECT_TRUE(help->Browser()->textCursor().hasSelection());  // the first hit's word is highlighted
  EXPECT_TRUE(help->Browser()->textCursor().selectedText().compare("tz", Qt::CaseInsensitive) == 0);
  help->resize(640, 480);
  test::SaveScreenshot(help->grab(), "help_search");
  help->SearchField()->setText("xyzzy");
  QTest::keyClick(help->SearchField(), Qt::Key_Return);
  ASSERT_EQ(help->Results()->count(), 1);
  EXPECT_TRUE(help->Results()->item(0)->text().contains("no page holds"));
}

}  // namespace

namespace {

// A help folder of three English pages, two of them in German.
class LanguageFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = test::RunFolder() / "help_languages";
    std::filesystem::create_directories(m_folder / "de");
    Write("1001.html", "Contents", R"(<a href="1002.html">second</a> <a href="1003.html#part">third</a>)");
    Write("1002.html", "Second", R"(<a href="1001.html">contents</a> cat)");
    Write("1003.html", "Third", R"(<a name="part"></a><a href="1002.html">second</a> cat dog)");
    Write("de/1001.html", "Inhalt", R"(<a href="1002.html">zweite</a> <a href="1003.html#part">dritte</a>)");
    Write("de/1002.html", "Zweite", R"(<a href="1001.html">Inhalt</a> Katze)");
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  void Write(const char* name, const char* title, const char* body) {
    std::ofstream(m_folder / name) << "<html><head><meta charset=\"utf-8\"><title>" << title << "</title></head><body>"
                                   << body << "</body></html>";
  }
  QString Folder() const { return QString::fromStdString(m_folder.string()); }
  // The shown page as LANG/NAME or NAME, relative to the help folder.
  static std::string Shown(const HelpWindow& help) {
    return QDir(QString::fromStdString(m_folder.string()))
        .relativeFilePath(help.Browser()->source().toLocalFile())
        .toStdString();
  }

  static inline std::filesystem::path m_folder;
};

TEST_F(LanguageFolder, TheLanguagesPagesAndTheEnglishOfThoseItLacks) {
  resources::ScopedLanguage german("de");
  HelpWindow help(Folder(), nullptr);
  help.ShowTopic(0);
  EXPECT_EQ(Shown(help), "de/1001.html");
  EXPECT_EQ(help.Browser()->documentTitle().toStdString(), "Inhalt");
  help.ShowTopic(1003);  // no German page
  EXPECT_EQ(Shown(help), "1003.html");
  EXPECT_EQ(help.Browser()->documentTitle().toStdString(), "Third");
  help.ShowTopic(1004);  // no page at all
  EXPECT_TRUE(help.Browser()->toPlainText().contains("1004"));

  // A link of the English page leads back into the German pages; the contents' link to a
  // page German lacks keeps its anchor; Back and Forward and Contents stay in German.
  help.ShowTopic(1003);
  help.Browser()->setSource(help.Browser()->source().resolved(QUrl("1002.html")));
  EXPECT_EQ(Shown(help), "de/1002.html");
  help.Browser()->setSource(help.Browser()->source().resolved(QUrl("1001.html")));
  help.Browser()->setSource(help.Browser()->source().resolved(QUrl("1003.html#part")));
  EXPECT_EQ(Shown(help), "1003.html");
  EXPECT_EQ(help.Browser()->source().fragment().toStdString(), "part");
  help.BackAction()->trigger();
  EXPECT_EQ(Shown(help), "de/1001.html");
  help.ForwardAction()->trigger();
  EXPECT_EQ(Shown(help), "1003.html");
  help.ContentsAction()->trigger();
  EXPECT_EQ(Shown(help), "de/1001.html");
  EXPECT_TRUE(help.windowTitle().contains("Inhalt"));
}

TEST_F(LanguageFolder, TheSearchReadsThePagesShown) {
  struct Row {
    const char* language;
    const char* words;
    std::set<std::string> hits;  // relative to the help folder
  };
  const Row rows[] = {
      {"de", "katze", {"de/1002.html"}},
      {"de", "cat", {"1003.html"}},  // the English of the page German lacks, not of the others
      {"de", "dog", {"1003.html"}},
      {"en", "cat", {"1002.html", "1003.html"}},
      {"en", "katze", {}},
      {"fr", "cat", {"1002.html", "1003.html"}},  // no French folder: every page in English
  };
  for (const Row& row : rows) {
    resources::ScopedLanguage language(row.language);
    std::set<std::string> hits;
    for (const auto& hit : platform::qt::SearchHelpPages(Folder(), row.words))
      hits.insert(QDir(Folder()).relativeFilePath(hit.file).toStdString());
    EXPECT_EQ(hits, row.hits) << row.language << " " << row.words;
  }
}

TEST(HelpLanguages, TheWindowShowsEachPageInTheLanguageOrElseInEnglish) {
  platform::qt::Frame frame("Sorvanta", 286, 242);
  for (const char* language : kTranslatedLanguages) {
    const QDir folder(HelpDirectory() + "/" + language);
    ASSERT_TRUE(folder.exists()) << language;
    resources::ScopedLanguage scoped(language);
    for (const QString& english : HelpPages()) {
      const QString name = QFileInfo(english).fileName();
      if (!name.front().isDigit()) continue;  // the pages without a topic number open by link
      const QString translated = folder.filePath(name);
      const QString expected = QFile::exists(translated) ? translated : english;
      frame.ShowHelpTopic(name.section('.', 0, 0).toInt());
      HelpWindow* help = frame.HelpViewer();
      EXPECT_EQ(CleanPath(help->Browser()->source().toLocalFile()).toStdString(), CleanPath(expected).toStdString())
          << language << " " << name.toStdString();
      EXPECT_EQ(help->Browser()->documentTitle().toStdString(), TitleOf(expected))
          << language << " " << name.toStdString();
    }
  }
  resources::ScopedLanguage german("de");
  frame.ShowHelpTopic(0);
  EXPECT_EQ(frame.HelpViewer()->Browser()->documentTitle().toStdString(), TitleOf(HelpDirectory() + "/de/1001.html"));
  EXPECT_NE(frame.HelpViewer()->Browser()->documentTitle().toStdString(), TitleOf(HelpDirectory() + "/1001.html"));
  frame.HelpViewer()->resize(640, 480);
  test::SaveScreenshot(frame.HelpViewer()->grab(), "help_german");
}

TEST(HelpLanguages, EachTranslatedPageHasItsEnglishPagesLinksAndAnchors) {
  for (const char* language : kTranslatedLanguages) {
    const QString folder = HelpDirectory() + "/" + language;
    const QStringList pages = HelpPages(folder);
    ASSERT_FALSE(pages.isEmpty()) << language;
    for (const QString& page : pages) {
      const QString english = HelpDirectory() + "/" + QFileInfo(page).fileName();
      ASSERT_TRUE(QFile::exists(english)) << page.toStdString() << " has no English page";
      EXPECT_EQ(ValuesOf(page, "href"), ValuesOf(english, "href")) << page.toStdString();
      EXPECT_EQ(ValuesOf(page, "name"), ValuesOf(english, "name")) << page.toStdString();
      EXPECT_EQ(ValuesOf(page, "id"), ValuesOf(english, "id")) << page.toStdString();
      EXPECT_FALSE(TitleOf(page).empty()) << page.toStdString();
    }
  }
}

}  // namespace
