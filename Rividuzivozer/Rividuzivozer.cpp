#include "platform/Application.h"
#include "Rividuzivozer/Main.h"

int main(int argc, char* argv[])
{
    return RunProgram<Rividuzivozer::TForm1>(argc, argv);
}
