// labshell: the menu of the practical "Формирование канального цифрового сигнала".
#include "labshell/program.h"

int main(int argc, char** argv) {
    return labshell::RunProgram(argc, argv);
}
