#pragma once
// The coding practice: the student codes the value typed in the value entry clock by clock, filling
// in the boxes laid over the coder's block diagram; each press of "Далее >>" judges one phase.
#include "coderlab/model/weighing_coder.h"
#include "coderlab/pictures/diagram_numbers.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/layout.h"

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
namespace forms {
class DigitBox;
class Lamp;
class LinkLabel;
class NumericEdit;
} // namespace forms

namespace coderlab {

class TForm6 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm6(forms::Dialogs& dialogs);

    // The text of the value to be coded, as it stands when read; the program block hands it over.
    std::function<QString()> ValueText;

    QLabel *Label1, *Label2, *Label3;
    QLabel *Image1, *Image2, *Image3, *Image4, *Image5; // the diagram; open and closed switches
    forms::Lamp *LMDLight1, *LMDLight2, *LMDLight3, *LMDLight4;
    forms::NumericEdit* RxCalcEdit1; // Uэт
    QPushButton* LMDButton1;
    forms::LinkLabel *RzURLLabel1, *RzURLLabel2;
    // The one-digit boxes by their number: the keys Edit3..Edit13 (ГЭН1) and Edit23..Edit33 (ГЭН2),
    // the code bits Edit14..Edit21, the comparator Edit22, the БВС outputs Edit43..Edit53.
    forms::DigitBox* Edit(int n) const { return edits_.at(n); }

    // Takes the value from ValueText, when a link makes this window the active window.
    void FormActivate() override;
    // "Далее >>": judges the next phase.
    void LMDButton1Click();
    void RzURLLabel1Click();
    void RzURLLabel2Click();

    // The guide. Code-register boxes Edit14..Edit21 and БВС boxes Edit43..Edit53 react alike to a
    // key and to a double-click; the Uэт and comparator boxes to keys only.
    void Edit14KeyDown();
    void Edit14DblClick() { Edit14KeyDown(); }
    void Edit43KeyDown();
    void Edit43DblClick() { Edit43KeyDown(); }
    void RxCalcEdit1KeyDown();
    void Edit22KeyDown();
    // Edit43Change .. Edit53Change: a БВС output goes into its two keys, ГЭН1's first.
    void Edit43Change(int weightIndex);

    std::int32_t SampleValue() const { return SampleValue_; }
    int PracticeStep() const { return PracticeStep_; }
    int ErrorCount() const { return ErrorCount_; }

  private:
    void Reset();
    void ShowEnd();
    void PutGuideBack();
    // The keys of both sides, the БВС outputs and the code-register boxes.
    void ShowEntryBoxes(bool shown);
    bool Lit(const forms::Lamp* lamp) const;

    forms::Dialogs& dialogs_;
    std::array<forms::DigitBox*, pictures::kNumberEnd> edits_{};
    std::int32_t SampleValue_ = 0;
    int PracticeStep_ = 0;
    int ErrorCount_ = 0;
    WeighingCoder coder_;
};

} // namespace coderlab
