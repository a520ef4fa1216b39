#pragma once

#include <platform/error.h>

#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

namespace reports {

// A failure of the report output itself (the file or the printer port), with the number and
// description the common error box shows.
class OutputError : public platform::Error
{
public:
    using platform::Error::Error;
};

// Where the lines of one run go. Every line ends with a carriage return and a line feed. A run
// that finishes calls finish(); a run that fails part-way drops the channel without it, and the
// channel then delivers nothing.
class OutputChannel
{
public:
    virtual ~OutputChannel() = default;
    // The raw dot-matrix printer: printer codes are written and pages are fed.
    virtual bool toPrinter() const = 0;
    virtual void writeLine(const QString &line) = 0;
    virtual void finish() = 0;
};

// The report's text file in the home folder, in UTF-8. The file is replaced only when the run
// finishes; a run that fails leaves the file of the run before.
class FileChannel final : public OutputChannel
{
public:
    explicit FileChannel(const QString &path);
    ~FileChannel() override;
    bool toPrinter() const override { return false; }
    void writeLine(const QString &line) override;
    void finish() override;
    QString path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    bool m_made = false; // the file was not there before the run
};

// The raw printer port, through the printer service, as one job under the report's name. The
// lines are written in the printer's character table (platform/print/character_table.h), after
// the codes that select it; the job is kept until the run finishes and then sent in one piece,
// so a run that fails prints nothing.
class RawChannel final : public OutputChannel
{
public:
    explicit RawChannel(const QString &jobName)
        : m_jobName(jobName)
    {}
    bool toPrinter() const override { return true; }
    void writeLine(const QString &line) override;
    void finish() override;
    // The characters the table has no form for, printed as "?": each once, in order met.
    QString unprintable() const { return m_unprintable; }

private:
    QString m_jobName;
    QByteArray m_bytes;
    QString m_unprintable;
};

// Keeps the lines in memory, as the file or as the raw printer would receive them (without the
// codes that start a raw job): for tests.
class MemoryChannel final : public OutputChannel
{
public:
    explicit MemoryChannel(bool printer = false)
        : m_printer(printer)
    {}
    bool toPrinter() const override { return m_printer; }
    void writeLine(const QString &line) override;
    void finish() override { finished = true; }

    QByteArray bytes;
    bool finished = false;

private:
    bool m_printer;
};

// Counts the lines and throws them away: for benchmarks.
class NullChannel final : public OutputChannel
{
public:
    bool toPrinter() const override { return false; }
    void writeLine(const QString &line) override;
    void finish() override {}

    qint64 lines = 0;
    qint64 characters = 0;
};

} // namespace reports
