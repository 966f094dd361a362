#include "Info.h"

#include "controls/Application.h"

TForm_Info *Form_Info = nullptr;

TForm_Info::TForm_Info()
    : ModuleWindow({QStringLiteral("Form_Info"), QStringLiteral("İnfo"), 42,
                    QStringLiteral("PanelInfo"), QSize(900, 741), ctl::colors::panelBlue,
                    FrameDesign::Icon::Module})
    , PanelInfo(mainPanel()) {}
