// The stereonet view's exports: the DXF file read back, the image files
// and the clipboard, and what the user is told when a file cannot be
// written.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "dialogs/dxf_properties_dialog.h"
#include "platform_qt/qt_colour.h"
#include "tests/views/planes_view_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "views/section_command_ids.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/flat_button.h"

namespace {

// One entity of a DXF file: its type and its groups, code by code.
struct DxfEntity {
  std::string type;
  std::multimap<int, std::string> groups;
  std::string First(int code) const {
    const auto found = groups.find(code);
    return found == groups.end() ? std::string() : found->second;
  }
};

// The file's groups, read afresh as pairs of lines (code, value); each
// group 0 starts an entity.
std::vector<DxfEntity> ReadDxfEntities(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<DxfEntity> entities;
  std::string code_line;
  std::string value;
  while (std::getline(in, code_line) && std::getline(in, value)) {
    const int code = std::stoi(code_line);
    if (code == 0) {
      entities.push_back({value, {}});
    } else if (!entities.empty()) {
      entities.back().groups.emplace(code, value);
    }
  }
  return entities;
}

std::vector<std::string> TextsOf(const std::vector<DxfEntity>& entities) {
  std::vector<std::string> texts;
  for (const DxfEntity& entity : entities) {
    if (entity.type == "TEXT") texts.push_back(entity.First(1));
  }
  return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The properties as the user types them: centre, radius and the title box.
CScriptedModalRunner::Step TypeProperties(const char* x, const char* y, const char* radius, bool title) {
  return [=](QDialog& shown) {
    auto& dialog = static_cast<CDxfPropertiesDlg&>(shown);
    dialog.CentreXEdit()->setText(x);
    dialog.CentreYEdit()->setText(y);
    dialog.RadiusEdit()->setText(radius);
    dialog.TitleBox()->setChecked(title);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  };
}

// The square example exported twice. The file holds the net's circle at
// the chosen centre with the chosen radius: the DXF pass draws the net with
// a radius of 10000 units, which the writer maps to 10000 / 100 x r x 0.01
// = r, here 50 at (1000, 2000), whatever the window's shape (this window is
// three times as wide as high). It holds the four compass letters, the
// axis and joint labels, and the project title only with "Add Title"; the
// second export's dialog starts from the first's values.
TEST_F(PlanesViewTest, DxfExportWritesTheNetItsLettersAndTheTitle) {
  OpenSquareExample();
  ShowView(900, 300);
  const std::string title = document->GetProjectSettings().GetTitle();
  ASSERT_FALSE(title.empty());
  for (const bool with_title : {true, false}) {
    SCOPED_TRACE(with_title);
    const std::string path = TempPath(with_title ? "titled.dxf" : "untitled.dxf");
    prompts.AnswerFile(path);
    if (with_title) {
      runner.Then(TypeProperties("1000", "2000", "50", true));
    } else {
      runner.Then([](QDialog& shown) {
        auto& dialog = static_cast<CDxfPropertiesDlg&>(shown);
        EXPECT_EQ(dialog.RadiusEdit()->text(), "50");
        EXPECT_EQ(dialog.CentreXEdit()->text(), "1000");
        dialog.TitleBox()->setChecked(false);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      });
    }
    ASSERT_TRUE(view->OnCommand(kIdExportDxf));
    EXPECT_TRUE(runner.AllStepsUsed());
    const std::vector<DxfEntity> entities = ReadDxfEntities(path);
    ASSERT_FALSE(entities.empty());
    EXPECT_EQ(entities.back().type, "EOF");
    const std::vector<std::string> texts = TextsOf(entities);
    for (const char* letter : {"N", "S", "E", "W", "Tunnel", "30/0", "1", "2", "3", "45/180"}) {
      EXPECT_TRUE(Holds(texts, letter)) << letter;
    }
    EXPECT_EQ(Holds(texts, title), with_title);
    int nets = 0;
    for (const DxfEntity& entity : entities) {
      if (entity.type != "CIRCLE") continue;
      nets += std::stod(entity.First(10)) == 1000 && std::stod(entity.First(20)) == 2000 &&
                      std::stod(entity.First(40)) == 50
                  ? 1
                  : 0;
    }
    EXPECT_EQ(nets, 1) << "the net's circle";
  }
  const teskra::platform::PromptRecord& save = prompts.records().front();
  EXPECT_EQ(save.kind, teskra::platform::PromptRecord::Kind::SaveFile);
  EXPECT_EQ(save.file.default_extension, "dxf");
  EXPECT_EQ(std::filesystem::path(save.file.file_name).filename(), "tunnel_square_three_joints.dxf")
      << "the model's name proposed";
}

// Nothing is written when either prompt is cancelled; a file that cannot be
// made is named in a message and the command says it failed. The file
// never needs to exist beforehand.
TEST_F(PlanesViewTest, DxfExportCancelledOrFailedWritesNothing) {
  OpenSquareExample();
  ShowView(400, 400);
  const struct {
    const char* name;
    std::optional<std::string> path;
    bool dialog_ok;
    const char* message_start;
  } rows[] = {
      {"save prompt cancelled", std::nullopt, true, nullptr},
      {"properties cancelled", TempPath("cancelled.dxf"), false, nullptr},
      {"no such folder", TempPath("missing/net.dxf"), true, "The file "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t messages = prompts.MessageTexts().size();
    prompts.AnswerFile(row.path);
    if (row.path) {
      if (row.dialog_ok) {
        runner.Then(TypeProperties("0", "0", "100", true));
      } else {
        runner.Then([](QDialog& dialog) { static_cast<CDxfPropertiesDlg&>(dialog).CancelButton()->click(); });
      }
    }
    EXPECT_FALSE(view->OnExportDxf());
    EXPECT_TRUE(runner.AllStepsUsed());
    if (row.path) {
      EXPECT_FALSE(std::filesystem::exists(*row.path));
    }
    if (row.message_start == nullptr) {
      EXPECT_EQ(prompts.MessageTexts().size(), messages);
      continue;
    }
    ASSERT_EQ(prompts.MessageTexts().size(), messages + 1);
    const std::string told = prompts.MessageTexts().back();
    EXPECT_EQ(told.rfind(row.message_start, 0), 0u) << told;
    EXPECT_NE(told.find("net.dxf"), std::string::npos) << told;
  }
}

// A radius beyond 1e300 or a centre beyond -1e300 would write infinities
// and 300-digit numbers that CAD programs, and the program's own reader,
// refuse: the dialog refuses them with the range message and, cancelled,
// nothing is written. At the ends of the ranges every real the file holds
// (codes 10 to 59) is a finite number.
TEST_F(PlanesViewTest, DxfExportKeepsEveryNumberFinite) {
  OpenSquareExample();
  ShowView(400, 400);
  const struct {
    const char* name;
    const char* x;
    const char* radius;
    const char* message;
  } refused[] = {
      {"radius 1e308", "0", "1e308", "Stereonet Radius is out of range. The valid value range is [1e-100,1e300]."},
      {"centre -1e308", "-1e308", "100", "Centre X is out of range. The valid value range is [-1e300,1e300]."},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row.name);
    const std::string path = TempPath("refused.dxf");
    prompts.AnswerFile(path);
    const std::size_t messages = prompts.MessageTexts().size();
    runner.Then([&](QDialog& shown) {
      auto& dialog = static_cast<CDxfPropertiesDlg&>(shown);
      dialog.CentreXEdit()->setText(row.x);
      dialog.RadiusEdit()->setText(row.radius);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      EXPECT_TRUE(dialog.isVisible());
      ASSERT_EQ(prompts.MessageTexts().size(), messages + 1);
      EXPECT_EQ(prompts.MessageTexts().back(), row.message);
      dialog.CancelButton()->click();
    });
    EXPECT_FALSE(view->OnExportDxf());
    EXPECT_TRUE(runner.AllStepsUsed());
    EXPECT_FALSE(std::filesystem::exists(path));
  }

  const std::string path = TempPath("far.dxf");
  prompts.AnswerFile(path);
  runner.Then(TypeProperties("-1e300", "-1e300", "1e300", true));
  ASSERT_TRUE(view->OnExportDxf());
  std::ifstream in(path);
  std::string code_line;
  std::string value;
  int reals = 0;
  while (std::getline(in, code_line) && std::getline(in, value)) {
    const int code = std::stoi(code_line);
    if (code < 10 || code > 59) continue;
    SCOPED_TRACE(testing::Message() << "code " << code << ": " << value);
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    EXPECT_EQ(*end, '\0');
    EXPECT_TRUE(std::isfinite(number));
    ++reals;
  }
  EXPECT_GT(reals, 100) << "the net, its labels and the border";
}

// The image is drawn afresh at the view's size, not copied from the
// screen: a view that is not shown at all still exports the whole net.
// The bitmap file read back equals the rendered picture pixel for pixel
// and shows joint A in its colour; a JPEG starts with its marker; a file
// that cannot be made is named in a message.
TEST_F(PlanesViewTest, ImageExportRendersTheNet) {
  OpenSquareExample();
  ShowView(500, 400);
  view->hide();
  const QImage rendered = view->RenderImage();
  ASSERT_EQ(rendered.size(), QSize(500, 400));
  prompts.AnswerFile(TempPath("net.bmp"));
  ASSERT_TRUE(view->OnCommand(kIdExportImage));
  const QImage bitmap(QString::fromStdString(TempPath("net.bmp")));
  ASSERT_FALSE(bitmap.isNull());
  EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32), rendered.convertToFormat(QImage::Format_RGB32));
  // 400 px high: the net's radius is 160 px around (250, 200).
  const QPointF joint_a = EqualAnglePixel({250, 200}, 160, 180, 45);
  EXPECT_TRUE(ColourNear(bitmap, joint_a, ToQColor(document->GetDisplayOptions().GetJointColour(0))));

  prompts.AnswerFile(TempPath("net.jpg"));
  ASSERT_TRUE(view->OnExportImage());
  std::ifstream jpeg(TempPath("net.jpg"), std::ios::binary);
  char start[3] = {};
  jpeg.read(start, 3);
  EXPECT_EQ(std::string(start, 3), "\xFF\xD8\xFF");

  const std::size_t messages = prompts.MessageTexts().size();
  prompts.AnswerFile(TempPath("missing/net.jpg"));
  EXPECT_FALSE(view->OnExportImage());
  ASSERT_EQ(prompts.MessageTexts().size(), messages + 1);
  EXPECT_NE(prompts.MessageTexts().back().find("missing/net.jpg"), std::string::npos);
}

// Copy puts the rendered net on the clipboard as a picture of the view's
// size, joint A in its colour where its dip vector lies.
TEST_F(PlanesViewTest, CopyPutsTheNetOnTheClipboard) {
  OpenSquareExample();
  ShowView(400, 300);
  QGuiApplication::clipboard()->clear();
  ASSERT_TRUE(view->OnCommand(editable_grid::kIdCopy));
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_EQ(copied.size(), QSize(400, 300));
  // 300 px high: the net's radius is 120 px around (200, 150).
  EXPECT_TRUE(ColourNear(copied, EqualAnglePixel({200, 150}, 120, 180, 45),
                         ToQColor(document->GetDisplayOptions().GetJointColour(0))));
  EXPECT_EQ(prompts.MessageTexts().size(), 0u);
}

}  // namespace
