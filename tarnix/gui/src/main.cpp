#include "tarnix/gui/tarnix_app.h"

int main(int argc, char** argv)
{
    tarnix::gui::CTarnixApp app(argc, argv);
    return app.run();
}
