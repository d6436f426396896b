#include "display_connection.h"
#include "form1.h"
#include "form1_definition.h"
#include "host.h"
#include "program_identity.h"

int main(int argc, char* argv[])
{
    const auto application = connectToTheDisplay(argc, argv);
    identifyProgram();

    Host host(form1Definition());
    // cppcheck-suppress unreadVariable ; it binds the procedures to the window for its lifetime
    const Form1 form1(host);
    host.show();
    return QApplication::exec();
}
