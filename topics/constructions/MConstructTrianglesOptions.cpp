/*
 * Compiles the eleven-construction dialog template against its form class and adds a constructor
 * that just passes the parent on.
 */
#include "topics/constructions/MConstructTrianglesOptions.h"

#include "VnUi_MConstructTrianglesOptions.h"

template class MConstructionOptions<11, VnUi::Ridoreva::MConstructTrianglesOptions>;

MConstructTrianglesOptions::MConstructTrianglesOptions(QWidget* parent)
    : MConstructionOptions(parent)
{
}

MConstructTrianglesOptions::~MConstructTrianglesOptions() = default;
