#pragma once

#include <QStringList>
#include <map>
#include <memory>

#include "platform/Forms.h"
#include "shell/LanguageTips.h"

namespace tam::test {

// Stand-in windows for the tool tips: each is made, hidden, on first use with one control
// per objectName the table names for it. Windows listed in `missing` do not exist.
class TipWindows final : public TipTargets {
  public:
    explicit TipWindows(Clock& clock) : clock_(clock) {}

    Form* tipWindow(const QString& name) override {
        if (missing.contains(name)) return nullptr;
        auto& w = windows_[name];
        if (!w) {
            w = std::make_unique<Form>(clock_, name);
            for (const TipRow& row : languageTipTable())
                if (name == QLatin1String(row.window))
                    w->add<tam::Label>(QString::fromLatin1(row.control));
            created << name;
        }
        return w.get();
    }

    // The tip of a control, or "(none)" when its window was never made.
    QString tip(const QString& window, const QString& control) const {
        const auto it = windows_.find(window);
        if (it == windows_.end()) return QStringLiteral("(none)");
        auto* c = it->second->widget()->findChild<QWidget*>(control);
        return c ? c->toolTip() : QStringLiteral("(no control)");
    }

    QStringList missing;
    QStringList created;

  private:
    Clock& clock_;
    std::map<QString, std::unique_ptr<Form>> windows_;
};

}  // namespace tam::test
