#pragma once

#include <QString>

namespace vexo {

/// What the engineer enters about a package. It is remembered in "Compile.ini".
struct PackageForm {
    QString projectFile;
    QString projectName;
    QString caption;
    QString version;
    QString company;
    QString companyWebsite;
    QString outputFolder;
    QString outputName;
    QString licenseFile;

    /// Empty keys give the defaults.
    static PackageForm Load(const QString& iniFile);
    bool Save(const QString& iniFile) const;

    /// The first thing that stands in the way of a build, or an empty text.
    QString Check() const;
};

/// The file name up to ".vxpj" or ".bin".
QString ProjectNameFromPath(const QString& path);

}  // namespace vexo
