#pragma once
// The coder demonstration: the weighing coder codes a value drawn at random, half a clock per press
// of "Далее>>", and the labels over its block diagram show what its registers hold after each press.
#include "coderlab/model/weighing_coder.h"
#include "coderlab/pictures/diagram_numbers.h"
#include "common/fresh_random.h"
#include "forms/form.h"
#include "forms/layout.h"

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
namespace forms {
class LinkLabel;
}

namespace coderlab {

class TForm5 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm5(lab::RandomGenerator& random);

    QLabel *Label1, *Label34;
    QLabel *Image1, *Image2, *Image3, *Image4, *Image5; // the diagram; open and closed switches
    QPushButton* LMDButton2;
    forms::LinkLabel* RzURLLabel1;
    // The diagram's labels by their number: Uэт Label2, the keys Label3..Label13 (ГЭН1) and
    // Label23..Label33 (ГЭН2), the code bits Label14..Label21, the comparator Label22, the БВС
    // outputs Label43..Label53.
    QLabel* Label(int n) const { return labels_.at(n); }

    // Draws the value to be coded, when a link shows the window.
    void FormShow() override;
    // "Далее>>": the next half clock, or a new value after the last.
    void LMDButton2Click();
    void RzURLLabel1Click();

    std::int32_t DemoValue() const { return DemoValue_; }
    int DemoStep() const { return DemoStep_; }
    const WeighingCoder& Coder() const { return coder_; }

  private:
    void DrawValue();
    void ShowImage(const CoderImage& image);
    void Restart();
    void SetText(int label, const QString& text);

    lab::RandomGenerator& random_;
    std::array<QLabel*, pictures::kNumberEnd> labels_{};
    std::int32_t DemoValue_ = 0;
    int DemoStep_ = 0;
    WeighingCoder coder_;
};

} // namespace coderlab
