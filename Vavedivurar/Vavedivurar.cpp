#include "platform/Application.h"
#include "Vavedivurar/Main.h"

int main(int argc, char* argv[])
{
    return RunProgram<Vavedivurar::TForm1>(argc, argv);
}
