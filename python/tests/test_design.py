"""vesk.design against `vesk design`: the same circuit, the same refusals."""

import pytest

import vesk
from conftest import run_vesk

# (keywords of vesk.design, the command line's arguments after "design")
DESIGNS = [
    (dict(family="chebyshev", kind="lowpass", order=5, cutoff=1e3, ripple=0.5),
     ["chebyshev", "lowpass", "--order", "5", "--cutoff", "1k", "--ripple", "0.5"]),
    (dict(family="butterworth", kind="bandpass", order=3, center=10e3, bandwidth=2e3, source=75),
     ["butterworth", "bandpass", "--order", "3", "--center", "10k", "--bandwidth", "2k", "--source", "75"]),
    (dict(family="elliptic", kind="highpass", order=5, cutoff=2.2e6, ripple=0.1, attenuation=60),
     ["elliptic", "highpass", "--order", "5", "--cutoff", "2.2M", "--ripple", "0.1", "--attenuation", "60"]),
    (dict(family="bessel", kind="lowpass", stopband=5e3, attenuation=30, cutoff=1e3, first="series"),
     ["bessel", "lowpass", "--stopband", "5k", "--attenuation", "30", "--cutoff", "1k", "--first", "series"]),
    (dict(family="legendre", kind="lowpass", order=4, cutoff=1e3, load=25),
     ["legendre", "lowpass", "--order", "4", "--cutoff", "1k", "--load", "25"]),
    (dict(family="butterworth", kind="bandstop", order=4, center=10e3, bandwidth=3e3),
     ["butterworth", "bandstop", "--order", "4", "--center", "10k", "--bandwidth", "3k"]),
]


@pytest.mark.parametrize("keywords, arguments", DESIGNS, ids=[d[1][0] + "-" + d[1][1] for d in DESIGNS])
def test_design_gives_the_command_lines_circuit(keywords, arguments, tmp_path):
    written = tmp_path / "designed.txt"
    assert run_vesk("design", *arguments, "-o", written).returncode == 0
    designed = vesk.design(**keywords)
    assert designed == vesk.read(written)
    assert designed.sections and isinstance(designed, vesk.Circuit)


# (keywords, the exception, the command line's arguments after "design")
REFUSALS = [
    (dict(family="butterworth", kind="lowpass", stopband=1.1e3, attenuation=300, cutoff=1e3),
     vesk.RefusedError, ["butterworth", "lowpass", "--stopband", "1.1k", "--attenuation", "300", "--cutoff", "1k"]),
    (dict(family="butterworth", kind="lowpass", order=2, cutoff=1e3, load=100),
     vesk.RefusedError, ["butterworth", "lowpass", "--order", "2", "--cutoff", "1k", "--load", "100"]),
    (dict(family="chebyshev", kind="lowpass", order=4, cutoff=1e3, ripple=1, load=50),
     vesk.RefusedError, ["chebyshev", "lowpass", "--order", "4", "--cutoff", "1k", "--ripple", "1", "--load", "50"]),
    (dict(family="butterworth", kind="lowpass", cutoff=1e3),
     ValueError, ["butterworth", "lowpass", "--cutoff", "1k"]),
    (dict(family="bessel", kind="lowpass", order=13, cutoff=1e3),
     ValueError, ["bessel", "lowpass", "--order", "13", "--cutoff", "1k"]),
    (dict(family="chebyshev", kind="lowpass", order=3, cutoff=-1.0, ripple=1),
     ValueError, ["chebyshev", "lowpass", "--order", "3", "--cutoff", "-1", "--ripple", "1"]),
    (dict(family="butterworth", kind="bandpass", order=3, cutoff=1e3),
     ValueError, ["butterworth", "bandpass", "--order", "3", "--cutoff", "1k"]),
    (dict(family="sallen-key", kind="lowpass", order=3, cutoff=1e3),
     ValueError, ["sallen-key", "lowpass", "--order", "3", "--cutoff", "1k"]),
    (dict(family="butterworth", kind="lowpass", order=3, cutoff=1e3, first="middle"),
     ValueError, ["butterworth", "lowpass", "--order", "3", "--cutoff", "1k", "--first", "middle"]),
]


@pytest.mark.parametrize("keywords, error, arguments", REFUSALS, ids=range(len(REFUSALS)))
def test_design_refuses_as_the_command_line(keywords, error, arguments):
    cli = run_vesk("design", *arguments)
    assert cli.returncode == (1 if error is vesk.RefusedError else 2)
    with pytest.raises(error) as raised:
        vesk.design(**keywords)
    assert (error is vesk.RefusedError) == isinstance(raised.value, vesk.RefusedError)
    # The command line's first line of standard error, without its "vesk: "
    # for a usage problem.
    told = cli.stderr.splitlines()[0]
    assert str(raised.value) == (told if error is vesk.RefusedError else told.removeprefix("vesk: "))


def test_design_takes_its_options_by_position_too():
    assert vesk.design("butterworth", "lowpass", 3, None, None, 1e3) == vesk.design(
        "butterworth", "lowpass", order=3, cutoff=1e3)
